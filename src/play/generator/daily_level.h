#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "play/generator/level_generator.h"
#include "play/generator/tier.h"

namespace glissade {

// Every player gets the same daily level on the same UTC date, on every platform.
inline constexpr Tier kDailyTier = Tier::hard;

// The generator's seed for a date: a fixed mapping, the same everywhere.
std::uint64_t DailySeed(std::chrono::year_month_day date);
std::optional<GeneratedLevel> DailyLevel(std::chrono::year_month_day date);

}  // namespace glissade
