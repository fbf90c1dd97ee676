#pragma once

#include <fstream>
#include <string>

// The process's peak resident memory so far, in MB.
inline double OwnPeakMegabytes() {
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}
