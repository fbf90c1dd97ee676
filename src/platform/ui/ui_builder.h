#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// Where a new UI element goes in its parent: anchors, pivot, anchored position and size.
struct UiPlacement {
    vec2 anchorMin{0.5f, 0.5f};
    vec2 anchorMax{0.5f, 0.5f};
    vec2 anchoredPosition{0.0f};
    vec2 sizeDelta{100.0f, 100.0f};
    vec2 pivot{0.5f, 0.5f};
};

// A placement that stretches over the whole parent.
inline UiPlacement FillParent() {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
}

// A canvas object: the root of a UI tree.
GameObject& CreateCanvas(std::string name, int sortingOrder = 0);
// An object with a rectangle under a parent UI element.
GameObject& CreateUiElement(std::string name, GameObject& parent, const UiPlacement& placement);

}  // namespace engine
