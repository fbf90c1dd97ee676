#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace glissade {

// The editor's test-play button and the conditions window it explains the level with.
class PlayEditorLevel : public engine::Behaviour {
public:
    engine::GameObject* condistionsWindow = nullptr;

    // Stores the board as it stands in "Seed" and opens the test play; any board will do.
    void PlayEditorLevelFunction();
    // Keeps the board in "Seed", so the editor shows it again, and opens the main menu.
    void BackToMenu();
    void ShowConditions();
    void HideCondistions();
};

}  // namespace glissade
