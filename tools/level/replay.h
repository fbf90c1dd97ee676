#pragma once

#include <string_view>
#include <vector>

#include "play/direction.h"

namespace glissade {

// What became of the cube: at rest on the board, off the board, or still moving after the
// longest wait.
enum class ReplayOutcome { rest, fell, moving };

struct ReplayResult {
    ReplayOutcome outcome = ReplayOutcome::rest;
    // The slot the cube rests on; -1 unless it rests.
    int cell = -1;
    int coins = 0;
    // Swipes made; one that moved nothing counts.
    int swipes = 0;
    // Game time at the end.
    double seconds = 0.0;
};

// Plays a level code with the game's own behaviours, swiping as a player would: each swipe
// waits until the cube is at rest. The code must be valid and hold a cube.
ReplayResult Replay(std::string_view code, const std::vector<Direction>& swipes);

}  // namespace glissade
