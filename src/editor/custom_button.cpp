/*
 * Switches a button between two sprites and label heights, and tints its image. Awake has to run
 * first, because MoveLabel and ResetColor work from the position and colour it records.
 */
#include "editor/custom_button.h"

#include "platform/ui/rect_transform.h"

namespace glissade {

namespace {

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void CustomButton::Awake() {
    button = GetComponent<engine::Image>();
    if (auto* rect = RectOf(label)) labelPosition = rect->anchoredPosition;
    if (button) originalColor = button->color;
}

void CustomButton::ChangeState(bool state) {
    // Pressed and Unpressed called directly change the look but not this flag.
    pressedState = state;
    if (state) {
        Pressed();
    } else {
        Unpressed();
    }
}

void CustomButton::SetColor(engine::Color color) {
    if (button) button->color = color;
}

void CustomButton::Pressed() {
    if (button) button->sprite = pressed;
    MoveLabel(labelDropOffset);
}

void CustomButton::Unpressed() {
    if (button) button->sprite = unpressed;
    MoveLabel(0.0f);
}

void CustomButton::ResetColor() {
    SetColor(originalColor);
}

void CustomButton::MoveLabel(float drop) {
    // Measured from the remembered position, so repeated presses do not add up: y 10 with a drop
    // of -4 gives 6 each time.
    if (auto* rect = RectOf(label))
        rect->anchoredPosition = {labelPosition.x, labelPosition.y + drop};
}

}  // namespace glissade
