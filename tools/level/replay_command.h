#pragma once

#include <ostream>
#include <string>

namespace glissade {

// glissade-level replay CODE MOVES: plays a recorded solution and prints one line of JSON
// {"outcome": O, "cell": C, "coins": K, "swipes": S, "seconds": T}; returns 0 when the
// solution wins, 1 when it does not, 2 for bad input.
int ReplayCommand(const std::string& code, const std::string& moves, std::ostream& out,
                  std::ostream& err);

}  // namespace glissade
