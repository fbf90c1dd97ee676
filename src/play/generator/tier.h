#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace glissade {

// How hard a generated level is, easiest first.
enum class Tier { easy, medium, hard, expert };

inline constexpr std::array kTiers{Tier::easy, Tier::medium, Tier::hard, Tier::expert};

std::string_view TierName(Tier tier);
std::optional<Tier> TierOfName(std::string_view name);

// What a level of the tier must measure, in the solver's figures.
struct TierTargets {
    int fewestSwipes;
    int mostSwipes;
    unsigned fewestStates;
    // Percent of the reachable states that are dead ends.
    int fewestDeadEndPercent;
    // Stoppers, direction changes and passes, not walls alone.
    bool needsSpecialBlocks;
};

TierTargets TargetsOf(Tier tier);

}  // namespace glissade
