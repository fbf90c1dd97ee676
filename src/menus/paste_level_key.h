#pragma once

#include <functional>
#include <string>

#include "platform/core/behaviour.h"

namespace glissade {

// Ctrl+V on the main menu: a level code or a share link on the clipboard is played at once,
// as a shared level is; anything else is said to the player.
class PasteLevelKey : public engine::Behaviour {
public:
    // Tells the player why nothing opened.
    std::function<void(const std::string&)> onRefused;

    void Update() override;
};

}  // namespace glissade
