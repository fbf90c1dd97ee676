#pragma once

#include <chrono>
#include <cstddef>

namespace glissade::cards {

struct ConnectionLimits {
    int workers = 8;
    // Connections open at once from one client address, and from all.
    int perAddress = 16;
    int total = 768;
    // How long a connection may wait for its next request, and how long a request may take
    // to arrive whole once it has begun (or its reply to be read back).
    std::chrono::milliseconds idle{5000};
    std::chrono::milliseconds request{10000};
    std::size_t longestHead = 16 * 1024;
    std::size_t largestBody = 5 * 1024 * 1024;
    // Request bodies held in memory at once, from one address and from all: past them a new
    // body is refused with 503 instead of being read.
    std::size_t bodiesPerAddress = 16 * 1024 * 1024;
    std::size_t bodiesInAll = 64 * 1024 * 1024;
};

}  // namespace glissade::cards
