#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "play/direction.h"
#include "play/solver/board_model.h"

namespace glissade {

// A shortest winning swipe sequence: fewest swipes, found breadth first over the states of
// the board model. Nothing when no sequence wins (no cube, no goal, too few coins, or the
// goal cannot be reached with them).
std::optional<std::vector<Direction>> FindShortestSolution(const BoardModel& board);

}  // namespace glissade
