/*
 * Ties each tier to its name and to the figures a generated level must reach.
 */
#include "play/generator/tier.h"

namespace glissade {

namespace {

// In the order of Tier's enumerators, since TierName indexes by their value.
constexpr std::array<std::string_view, kTiers.size()> kNames{"easy", "medium", "hard", "expert"};

}  // namespace

std::string_view TierName(Tier tier) {
    return kNames[static_cast<std::size_t>(tier)];
}

std::optional<Tier> TierOfName(std::string_view name) {
    for (Tier tier : kTiers) {
        if (TierName(tier) == name) return tier;
    }
    return std::nullopt;
}

// Both swipe bounds are inclusive, so a par of 8 fits easy and medium alike.
TierTargets TargetsOf(Tier tier) {
    switch (tier) {
        case Tier::easy:
            return {3, 8, 0, 0, false};
        case Tier::medium:
            return {8, 14, 200, 15, true};
        case Tier::hard:
            return {15, 21, 1000, 30, true};
        case Tier::expert:
            return {22, 30, 2000, 30, true};
    }
    return {};
}

}  // namespace glissade
