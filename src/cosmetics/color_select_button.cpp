/*
 * Links an area button to the handler's chosen area, compared anew each frame, so pressing one
 * button also resets the others.
 */
#include "cosmetics/color_select_button.h"

#include "cosmetics/area_handler.h"
#include "platform/ui/image.h"

namespace glissade {

void ColorSelectButton::Awake() {
    // Taken before Update first overwrites the image's colour.
    if (auto* image = GetComponent<engine::Image>()) inactive = image->color;
}

void ColorSelectButton::Update() {
    auto* image = GetComponent<engine::Image>();
    if (!image || !handler) return;
    image->color = handler->area == representedArea ? active : inactive;
}

void ColorSelectButton::Pressed() {
    if (colorArea) colorArea->SetActive(true);
    if (handler) handler->area = representedArea;
}

}  // namespace glissade
