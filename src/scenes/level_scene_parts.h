#pragma once

#include "platform/core/game_object.h"

namespace glissade {

// What every played level has around its board: the camera, the volume that restarts the
// level when the cube leaves it, the level screen (coin row, reset button, victory panel)
// wired to the scene's "GameManager", the pause menu and the swipe detector. Built after the
// board; returns the victory panel.
engine::GameObject& BuildLevelSurroundings();

}  // namespace glissade
