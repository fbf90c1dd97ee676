#pragma once

#include "platform/core/scene_manager.h"

namespace glissade {

// The day's level ("Daily") and the endless climb ("Endless"): a generated level on the board
// with the level screen, the swipe counter against its par, undo and hints, and a victory panel
// with the mode's own record and buttons ("Share result" for the day, "Next level" up the
// climb). Until the level is made the scene says so and waits.
void BuildDailyLevelScene();
void BuildEndlessLevelScene();

void RegisterGeneratedLevelScenes(engine::SceneManager& scenes);

}  // namespace glissade
