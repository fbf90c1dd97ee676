#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace glissade {

// glissade-level solve CODE: prints a shortest winning swipe sequence as a recorded solution
// ("r,u,l,") and returns 0, or prints "unsolvable" and returns 1; 2 for bad input.
int SolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace glissade
