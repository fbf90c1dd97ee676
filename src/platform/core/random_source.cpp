/*
 * Draws uniform numbers from one seeded engine, so each result depends on the draws before it.
 */
#include "platform/core/random_source.h"

namespace engine {

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes its upper bound, hence the 1 taken off: Range(0, 3) gives 0, 1 or
    // 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float RandomSource::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(engine_);
}

unsigned EntropySeed() {
    return std::random_device{}();
}

}  // namespace engine
