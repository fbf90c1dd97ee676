#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "level_tool.h"

namespace glissade {

// One run of the level tool in the test's process: its exit status and what it printed.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

inline ToolRun RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunLevelTool(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace glissade
