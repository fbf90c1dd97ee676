/*
 * Converts calendar dates to and from fixed-width text, and goes through a plain count of days for
 * UTC dates and day arithmetic.
 */
#include "common/calendar_date.h"

#include <cstdio>

namespace glissade {

namespace {

// Empty text would give 0, but ParseDate passes slices of four or two characters, so the value
// stays within 0..9999.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<std::chrono::year_month_day> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    if (!year || !month || !day) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // Digits alone don't make a date: "2023-02-29" gets this far and is refused here.
    if (!date.ok()) return std::nullopt;
    return date;
}

std::string DateText(std::chrono::year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::chrono::year_month_day UtcDate(std::chrono::system_clock::time_point moment) {
    // Rounding down keeps moments before 1970 on their own day; a truncating cast would move them
    // a day later.
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(moment)};
}

std::chrono::year_month_day DaysAfter(std::chrono::year_month_day date, int days) {
    // The day count carries over month ends: 2024-02-28 plus 2 is 2024-03-01.
    return std::chrono::year_month_day{std::chrono::sys_days{date} + std::chrono::days{days}};
}

}  // namespace glissade
