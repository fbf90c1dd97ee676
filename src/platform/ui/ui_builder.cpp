/*
 * Builds UI objects in code, adding the components that layout and drawing look up.
 */
#include "platform/ui/ui_builder.h"

#include "platform/core/world.h"

namespace engine {

GameObject& CreateCanvas(std::string name, int sortingOrder) {
    GameObject& object = CreateObject(std::move(name));
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    // Drawing visits an object's own image or text only if it has a RectTransform; layout gives a
    // canvas the whole screen whatever these fields hold.
    object.AddComponent<RectTransform>();
    return object;
}

GameObject& CreateUiElement(std::string name, GameObject& parent, const UiPlacement& placement) {
    GameObject& object = CreateObject(std::move(name), &parent.transform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.anchoredPosition = placement.anchoredPosition;
    rect.sizeDelta = placement.sizeDelta;
    rect.pivot = placement.pivot;
    return object;
}

}  // namespace engine
