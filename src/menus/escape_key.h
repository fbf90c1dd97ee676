#pragma once

#include <functional>

#include "platform/core/behaviour.h"

namespace glissade {

// The way back on a keyboard and on a phone's back button: Escape runs the scene's own step
// back (the pause menu in a level, the main menu from the editor or the shop, a question
// before quitting from the main menu).
class EscapeKey : public engine::Behaviour {
public:
    std::function<void()> onEscape;

    void Update() override;
};

}  // namespace glissade
