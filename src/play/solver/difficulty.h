#pragma once

#include <cstdint>
#include <optional>

#include "play/solver/board_model.h"

namespace glissade {

// How hard a board is beyond the length of its shortest solution: a long level with one
// obvious path is searched quickly and has no traps, a hard one makes the search wide and
// has many resting places from which the level can no longer be won.
struct Difficulty {
    // Swipes of a shortest solution; nothing when the board cannot be won.
    std::optional<int> shortest;
    // States the breadth-first search had reached when it found the win.
    std::uint32_t statesSearched = 0;
    // Every state (cell, coins taken, passes closed) in which the cube can come to rest.
    std::uint32_t reachableStates = 0;
    // Reachable states from which no sequence of swipes wins any more.
    std::uint32_t deadEndStates = 0;
    // The distinct cells of those states.
    int deadEndCells = 0;
    // The board has more reachable states than the limit; the figures above are not known.
    bool undecided = false;
};

// Explores every state the cube can reach, up to maxStates of them.
Difficulty MeasureDifficulty(const BoardModel& board, std::uint32_t maxStates);

}  // namespace glissade
