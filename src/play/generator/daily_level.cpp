#include "play/generator/daily_level.h"

#include "play/generator/seeded_random.h"

namespace glissade {

namespace {

// Keeps the daily seeds apart from the small seeds people pass to the level tool.
constexpr std::uint64_t kDailySalt = 0x6461696c796c766cull;

}  // namespace

std::uint64_t DailySeed(std::chrono::year_month_day date) {
    const auto days = std::chrono::sys_days{date}.time_since_epoch().count();
    return MixSeed(static_cast<std::uint64_t>(days) ^ kDailySalt);
}

std::optional<GeneratedLevel> DailyLevel(std::chrono::year_month_day date) {
    return GenerateLevel(DailySeed(date), kDailyTier);
}

}  // namespace glissade
