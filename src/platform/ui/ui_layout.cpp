/*
 * Converts anchors, pivots and canvas units into screen pixels. ScreenRectOf resolves one element
 * by recursing up through its parents, while ScreenRectWithin does the arithmetic for a single
 * level, so both routes share the same formula.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/screen.h"

namespace engine {

ScreenRect CanvasRect() {
    return {vec2(0.0f), vec2(ScreenSize())};
}

float CanvasScale(const Canvas& canvas) {
    const vec2 screen = vec2(ScreenSize());
    // Sizes below 1 count as 1, avoiding division by zero. A 1080x2400 screen with a 540x960
    // reference gives 2 and 2.5, so the scale is 2.
    const vec2 ratio = screen / glm::max(canvas.referenceSize, vec2(1.0f));
    return std::min(ratio.x, ratio.y);
}

Canvas* CanvasOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

ScreenRect ScreenRectOf(const RectTransform& rect) {
    const GameObject& object = rect.gameObject();
    if (object.GetComponent<Canvas>()) return CanvasRect();
    const Canvas* canvas = CanvasOf(object);
    if (!canvas) return {};
    const Transform* parentTransform = object.transform().parent();
    const RectTransform* parent =
        parentTransform ? parentTransform->gameObject().GetComponent<RectTransform>() : nullptr;
    // The recursion ends at a canvas or at a parent without a RectTransform.
    const ScreenRect outer = parent ? ScreenRectOf(*parent) : CanvasRect();
    return ScreenRectWithin(rect, outer, CanvasScale(*canvas));
}

ScreenRect ScreenRectWithin(const RectTransform& rect, ScreenRect outer, float scale) {
    const GameObject& object = rect.gameObject();
    const vec2 anchorMin = outer.min + outer.size() * rect.anchorMin;
    const vec2 anchorMax = outer.min + outer.size() * rect.anchorMax;
    // Equal anchors leave just the scaled sizeDelta; spread anchors add it to their span: 1000
    // pixels with -20 at scale 2 gives 960.
    const vec2 size = (anchorMax - anchorMin) + rect.sizeDelta * scale;
    const vec2 pivot = glm::mix(anchorMin, anchorMax, rect.pivot) + rect.anchoredPosition * scale;
    const vec2 scaled = size * vec2(object.transform().localScale());
    // Measured back from the pivot, so local scale leaves that point in place.
    const vec2 min = pivot - scaled * rect.pivot;
    return {min, min + scaled};
}

}  // namespace engine
