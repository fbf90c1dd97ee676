#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace glissade {

class RaycastSpawn;

// The editor's test-play button and the conditions window it explains the level with.
class PlayEditorLevel : public engine::Behaviour {
public:
    engine::GameObject* condistionsWindow = nullptr;
    // Says why a test play is refused.
    RaycastSpawn* pointerTool = nullptr;

    // Stores the board as it stands in "Seed" and opens the test play; a board without the
    // cube or the goal could never be played to its end, so it is refused with the reason.
    void PlayEditorLevelFunction();
    // Keeps the board in "Seed", so the editor shows it again, and opens the main menu.
    void BackToMenu();
    void ShowConditions();
    void HideCondistions();
};

}  // namespace glissade
