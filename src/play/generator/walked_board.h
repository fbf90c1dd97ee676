#pragma once

#include <optional>

#include "play/generator/board_blocks.h"
#include "play/generator/seeded_random.h"

namespace glissade {

// A board that can be won by construction: the cube takes a random walk of slides, a wall is
// set where each slide should stop, five coins lie along the way and the goal on the last
// slide. Walls never land on a cell the walk crossed, so every slide still runs as walked.
// Nothing when the walk is boxed in before it has room for the coins and the goal.
std::optional<LevelBoard> WalkedBoard(int slides, SeededRandom& random);

}  // namespace glissade
