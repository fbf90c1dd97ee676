#pragma once

#include "platform/core/game_object.h"

namespace glissade {

// The level screen over the board: the coin row "CoinDisplay" (five icons, hidden until
// coins are collected), the "ResetButton" that restarts the level, and the victory panel
// (hidden until the level is won). Returns the victory panel.
engine::GameObject& BuildLevelScreen();

}  // namespace glissade
