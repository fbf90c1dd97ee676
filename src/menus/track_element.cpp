/*
 * Converts the target's screen rectangle into the parent's canvas units and writes it to this
 * element.
 */
#include "menus/track_element.h"

#include "platform/core/game_object.h"
#include "platform/ui/ui_layout.h"

namespace glissade {

void TrackElement::LateUpdate() {
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::CanvasOf(gameObject());
    engine::Transform* parent = transform().parent();
    if (!target || !rect || !canvas || !parent) return;
    const auto* parentRect = parent->gameObject().GetComponent<engine::RectTransform>();
    if (!parentRect) return;
    const float scale = engine::CanvasScale(*canvas);
    const engine::ScreenRect wanted = engine::ScreenRectOf(*target);
    // With anchors and pivot at the parent's minimum corner, the position is the plain offset
    // between corners and sizeDelta the full size. An offset of 100 at scale 2 becomes 50.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.0f};
    rect->anchoredPosition = (wanted.min - engine::ScreenRectOf(*parentRect).min) / scale;
    rect->sizeDelta = wanted.size() / scale;
}

}  // namespace glissade
