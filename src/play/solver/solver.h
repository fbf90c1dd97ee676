#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/direction.h"
#include "play/solver/board_model.h"
#include "play/solver/model_state.h"

namespace glissade {

// A shortest winning swipe sequence: fewest swipes, found breadth first over the states of
// the board model. Nothing when no sequence wins (no cube, no goal, too few coins, or the
// goal cannot be reached with them).
std::optional<std::vector<Direction>> FindShortestSolution(const BoardModel& board);

// The same search, stopped once it has reached maxStates states: crowded boards can need
// billions of bytes and many seconds, more than a caller that must answer soon can spend.
struct BoundedSolution {
    std::optional<std::vector<Direction>> swipes;
    // The search stopped before it could tell.
    bool undecided = false;
};
BoundedSolution FindShortestSolution(const BoardModel& board, std::uint32_t maxStates);
// The same from a state reached in play, for a hint: nothing when the level can no longer be
// won from there.
BoundedSolution FindShortestSolution(const BoardModel& board, const ModelState& from,
                                     std::uint32_t maxStates);

}  // namespace glissade
