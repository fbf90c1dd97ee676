#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// Where a UI element sits inside its parent's rectangle, in canvas units: anchors (0..1 of the
// parent), a pivot (0..1 of itself), the anchored position of the pivot relative to the anchor
// point, and its size. Local rotation and scale come from the object's transform.
class RectTransform : public Component {
public:
    vec2 anchorMin{0.5f, 0.5f};
    vec2 anchorMax{0.5f, 0.5f};
    vec2 pivot{0.5f, 0.5f};
    vec2 anchoredPosition{0.0f, 0.0f};
    vec2 sizeDelta{100.0f, 100.0f};
};

// The root of a UI tree. Its reference size is the canvas size in canvas units; the screen
// scales it to fit.
class Canvas : public Component {
public:
    vec2 referenceSize{540.0f, 960.0f};
    // Higher orders draw above lower ones.
    int sortingOrder = 0;

    // Every canvas that exists, in any world, in the order a scan of the objects meets them.
    static const std::vector<Canvas*>& existing();

protected:
    void OnAttached() override;
    void OnDetached() override;
};

}  // namespace engine
