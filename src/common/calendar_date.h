#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace glissade {

// "YYYY-MM-DD"; nothing when the text is not a real date in that form.
std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);
std::string DateText(std::chrono::year_month_day date);
// The UTC date of a moment.
std::chrono::year_month_day UtcDate(std::chrono::system_clock::time_point moment);
// The date the given number of days later (earlier when negative).
std::chrono::year_month_day DaysAfter(std::chrono::year_month_day date, int days);

}  // namespace glissade
