#pragma once

#include <random>

namespace engine {

// The global random source. Seeded per host so that tests are repeatable.
class RandomSource {
public:
    explicit RandomSource(unsigned seed) : engine_(seed) {}

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max].
    float Range(float min, float max);
    void Seed(unsigned seed) { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};

RandomSource& Random();

}  // namespace engine
