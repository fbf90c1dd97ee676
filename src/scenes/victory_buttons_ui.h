#pragma once

#include "platform/core/game_object.h"

namespace glissade {

// The victory panel's two ways on: back to the menu and the next level. On the last built-in
// level the next-level button checks whether the levels have run out.
void AddVictoryButtons(engine::GameObject& victoryPanel, bool checkForLastLevel);

}  // namespace glissade
