/*
 * Keeps the list of attached renderers in step with attach and detach, and caches for each whether
 * it is effectively switched on.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/live_components.h"

namespace engine {

namespace {

LiveComponents<MeshRenderer>& Renderers() {
    static LiveComponents<MeshRenderer> renderers;
    return renderers;
}

}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::existing() {
    return Renderers().items();
}

void MeshRenderer::OnAttached() {
    Renderers().Add(*this);
    // Attaching is not itself a switch, so the cached flag gets its first value here.
    OnActivityChanged();
}

void MeshRenderer::OnDetached() {
    Renderers().Remove(*this);
}

void MeshRenderer::OnActivityChanged() {
    switchedOn_ = enabled() && gameObject().activeInHierarchy();
}

}  // namespace engine
