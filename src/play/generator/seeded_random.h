#pragma once

#include <cstdint>
#include <random>

namespace glissade {

// Random numbers that are the same on every compiler and library: the engine's output is fixed
// by the C++ standard, and numbers are mapped to ranges here rather than by the standard
// distributions, whose results differ between libraries.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    // A number from 0 to count - 1; count must be at least 1.
    std::uint32_t Below(std::uint32_t count) {
        // Drawing again above the last whole multiple of count keeps every value equally likely.
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % count;
        std::uint64_t draw = engine_();
        while (draw >= limit)
            draw = engine_();
        return static_cast<std::uint32_t>(draw % count);
    }
    // A number from low to high, both included.
    int Between(int low, int high) {
        return low + static_cast<int>(Below(static_cast<std::uint32_t>(high - low + 1)));
    }
    bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }
    std::uint64_t Next() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

// Spreads a seed over all 64 bits, so that neighbouring seeds start unrelated searches.
inline std::uint64_t MixSeed(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace glissade
