#pragma once

#include <cstdint>

#include "platform/prefs/preference_store.h"
#include "play/generator/tier.h"

namespace glissade {

// The endless climb: generated levels one after another, harder as the player wins.
struct Climb {
    // The climb's own seed; with the step it picks each level.
    std::uint64_t seed = 0;
    // Levels the climb has moved on by, won or eased.
    int step = 0;
    // Wins counted up the climb, less what easing took back.
    int height = 0;
    // Falls in a row on the current level.
    int losses = 0;
    // The greatest height reached.
    int best = 0;
    bool operator==(const Climb&) const = default;
};

// Wins on each tier before the next; falls in a row before the climb eases by a tier.
inline constexpr int kWinsPerTier = 3;
inline constexpr int kLossesBeforeEasing = 3;

// The stored climb, or a new one from the seed given when none is stored.
Climb LoadClimb(const engine::PreferenceStore& prefs, std::uint64_t newSeed);
void SaveClimb(engine::PreferenceStore& prefs, const Climb& climb);
// The stored climb; one with a seed from the clock, stored at once, when none is.
Climb ResumeClimb(engine::PreferenceStore& prefs);

Tier TierOf(const Climb& climb);
// The seed of the climb's current level.
std::uint64_t LevelSeedOf(const Climb& climb);

Climb AfterWin(Climb climb);
// After the third fall in a row the climb drops a tier and moves on to a new level.
Climb AfterFall(Climb climb);

}  // namespace glissade
