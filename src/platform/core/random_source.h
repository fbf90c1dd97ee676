#pragma once

#include <random>

namespace engine {

// The global random source, seeded per host: tests pass a fixed seed so that they are
// repeatable, the game a fresh one from EntropySeed() on every start.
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

// A seed from the system's entropy, different on every start of the game.
unsigned EntropySeed();

}  // namespace engine
