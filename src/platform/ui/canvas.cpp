/*
 * Keeps one shared list of canvases: each joins when attached and leaves when detached, so callers
 * can list them without a scan.
 */
#include "platform/core/live_components.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

LiveComponents<Canvas>& Canvases() {
    static LiveComponents<Canvas> canvases;
    return canvases;
}

}  // namespace

const std::vector<Canvas*>& Canvas::existing() {
    return Canvases().items();
}

void Canvas::OnAttached() {
    Canvases().Add(*this);
}

void Canvas::OnDetached() {
    Canvases().Remove(*this);
}

}  // namespace engine
