#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace glissade {

// Exit statuses of the level tool.
inline constexpr int kToolOk = 0;
inline constexpr int kToolNo = 1;
inline constexpr int kToolBadInput = 2;
// The solver reached its state limit before it could tell.
inline constexpr int kToolUndecided = 3;

// glissade-level COMMAND ARGS...; returns the exit status.
int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace glissade
