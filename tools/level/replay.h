#pragma once

#include <string_view>
#include <vector>

#include "common/direction.h"

namespace glissade {

// What became of the cube: at rest on the board, in the open goal, off the board, or still
// moving after the longest wait.
enum class ReplayOutcome { rest, won, fell, moving };

struct ReplayResult {
    ReplayOutcome outcome = ReplayOutcome::rest;
    // The slot the cube rests on, or the goal's slot after a win; -1 otherwise.
    int cell = -1;
    // Coins collected.
    int coins = 0;
    // Swipes made; one that moved nothing counts.
    int swipes = 0;
    // Game time at the end.
    double seconds = 0.0;
};

// Plays a level code with the game's own behaviours, swiping as a player would: each swipe
// waits until the cube is at rest. The level is played as the editor's test play plays it,
// on a store of its own that is thrown away afterwards. The code must be valid and hold a
// cube.
ReplayResult Replay(std::string_view code, const std::vector<Direction>& swipes);

}  // namespace glissade
