#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "play/generator/level_generator.h"
#include "play/generator/tier.h"

namespace glissade {

// Every player gets the same daily level on the same UTC date, on every platform.
inline constexpr Tier kDailyTier = Tier::hard;

// "YYYY-MM-DD"; nothing when the text is not a real date in that form.
std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);
std::string DateText(std::chrono::year_month_day date);
// The UTC date of a moment.
std::chrono::year_month_day UtcDate(std::chrono::system_clock::time_point moment);

// The generator's seed for a date: a fixed mapping, the same everywhere.
std::uint64_t DailySeed(std::chrono::year_month_day date);
std::optional<GeneratedLevel> DailyLevel(std::chrono::year_month_day date);

}  // namespace glissade
