#pragma once

#include "platform/core/behaviour.h"

namespace glissade {

// The operations behind the buttons of a level's victory panel.
class MenuVictoryButtons : public engine::Behaviour {
public:
    // The scene after this one, whatever the stored progress says.
    void NextLevel();
    void BackToMenu();
};

}  // namespace glissade
