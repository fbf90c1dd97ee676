#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/image.h"

namespace glissade {

// The menu button that shows whether the game may vibrate and flips it when pressed.
class VibrateToggle : public engine::Behaviour {
public:
    // The button's own image; taken when it starts.
    engine::Image* image = nullptr;
    // Sprites shown while vibration is on and off.
    std::string on;
    std::string off;

    void Start() override;
    void Update() override;

    // Shows the state and makes it the game's vibration setting.
    void SetToggle(bool state);
    // The button's press handler.
    void Toggle();

private:
    void ShowState(bool state);
};

}  // namespace glissade
