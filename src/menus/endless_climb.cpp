/*
 * Keeps the endless climb in the preferences and works out its next state after a win or a fall.
 * LoadClimb and SaveClimb carry the state out of and into the store, while AfterWin and AfterFall
 * change a copy and store nothing, so the caller must save what they return. The step chooses the
 * level's seed and the height its tier.
 */
#include "menus/endless_climb.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

#include "common/pref_keys.h"
#include "play/generator/seeded_random.h"

namespace glissade {

namespace {

// The seed is kept as decimal text: the store's numbers are not 64 bits wide.
constexpr std::string_view kSeed = "EndlessSeed";
constexpr std::string_view kStep = "EndlessStep";
constexpr std::string_view kHeight = "EndlessHeight";
constexpr std::string_view kLosses = "EndlessLosses";

// The whole text must be a number that fits: empty text, "12a" or a value over 64 bits gives
// nullopt.
std::optional<std::uint64_t> SeedOf(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

}  // namespace

Climb LoadClimb(const engine::PreferenceStore& prefs, std::uint64_t newSeed) {
    const std::optional<std::uint64_t> seed = SeedOf(prefs.GetString(kSeed, ""));
    // Without a readable seed the other stored values are ignored too, best included.
    if (!seed) return {.seed = newSeed};
    return {.seed = *seed,
            .step = std::max(0, prefs.GetInt(kStep, 0)),
            .height = std::max(0, prefs.GetInt(kHeight, 0)),
            .losses = std::max(0, prefs.GetInt(kLosses, 0)),
            .best = std::max(0, prefs.GetInt(prefkeys::kEndlessBest, 0))};
}

void SaveClimb(engine::PreferenceStore& prefs, const Climb& climb) {
    const engine::PreferenceBatch together(prefs);
    prefs.SetString(kSeed, std::to_string(climb.seed));
    prefs.SetInt(kStep, climb.step);
    prefs.SetInt(kHeight, climb.height);
    prefs.SetInt(kLosses, climb.losses);
    prefs.SetInt(prefkeys::kEndlessBest, climb.best);
}

Climb ResumeClimb(engine::PreferenceStore& prefs) {
    if (prefs.HasKey(kSeed)) return LoadClimb(prefs, 0);
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const Climb climb{.seed = MixSeed(static_cast<std::uint64_t>(now))};
    SaveClimb(prefs, climb);
    return climb;
}

Tier TierOf(const Climb& climb) {
    // Height 7 gives 7 / 3 = 2; the cap holds greater heights at expert.
    const int tier = std::min(climb.height / kWinsPerTier, static_cast<int>(Tier::expert));
    return static_cast<Tier>(tier);
}

std::uint64_t LevelSeedOf(const Climb& climb) {
    // Wins and easing both raise the step, so a climb eased back to an earlier height does not
    // repeat that height's level seed.
    return MixSeed(climb.seed + static_cast<std::uint64_t>(climb.step));
}

Climb AfterWin(Climb climb) {
    ++climb.step;
    ++climb.height;
    climb.losses = 0;
    climb.best = std::max(climb.best, climb.height);
    return climb;
}

Climb AfterFall(Climb climb) {
    // The first two falls are only counted. The third takes height 7 down to 4, or 2 down to 0,
    // and leaves best alone.
    if (++climb.losses < kLossesBeforeEasing) return climb;
    ++climb.step;
    climb.height = std::max(0, climb.height - kWinsPerTier);
    climb.losses = 0;
    return climb;
}

}  // namespace glissade
