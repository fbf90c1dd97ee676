#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"

namespace glissade {

// A button with a pressed look: its image swaps sprites and its label drops.
class CustomButton : public engine::Behaviour {
public:
    std::string unpressed;
    std::string pressed;
    // The button's own image; looked up when the object is created.
    engine::Image* button = nullptr;
    engine::GameObject* label = nullptr;
    // The label's local position, remembered when the object is created.
    engine::vec2 labelPosition{0.0f};
    // Added to the label's local y while pressed.
    float labelDropOffset = 0.0f;
    bool pressedState = false;
    engine::Color originalColor{1.0f};

    void Awake() override;

    void ChangeState(bool state);
    void SetColor(engine::Color color);
    void Pressed();
    void Unpressed();
    void ResetColor();

private:
    void MoveLabel(float drop);
};

}  // namespace glissade
