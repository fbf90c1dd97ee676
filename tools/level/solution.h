#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/direction.h"

namespace glissade {

// A recorded solution: one two-character token per swipe ("u,", "d,", "l,", "r,"), in order.
// Gives the swipes, or why the text is not a solution.
std::variant<std::vector<Direction>, std::string> ParseSolution(std::string_view moves);
// The swipes as a recorded solution.
std::string SolutionText(const std::vector<Direction>& swipes);

}  // namespace glissade
