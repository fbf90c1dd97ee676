#pragma once

#include "platform/core/game_object.h"

namespace glissade {

class GameManager;

// The first level's hints below the board: how to swipe, shown until the first coin is taken,
// then that five coins open the goal, shown until the fifth.
void AddCoinHints(engine::GameObject& levelCanvas, GameManager& gm);

}  // namespace glissade
