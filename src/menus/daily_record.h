#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/prefs/preference_store.h"

namespace glissade {

// A daily level's best win on its date.
struct DailyResult {
    int swipes = 0;
    int stars = 0;
    bool operator==(const DailyResult&) const = default;
};

std::optional<DailyResult> StoredDailyResult(const engine::PreferenceStore& prefs,
                                             std::chrono::year_month_day date);
// Keeps the win unless a better one of the date is stored; true for the date's first win.
bool StoreDailyResult(engine::PreferenceStore& prefs, std::chrono::year_month_day date,
                      DailyResult result);

// Days in a row on which the day's level was won, up to today: a run still stands on the day
// after its last win, and ends once a whole day has gone by without one.
int DailyRun(const engine::PreferenceStore& prefs, std::chrono::year_month_day today);
// "Run: 3 days".
std::string RunText(int days);
// Counts a win of today's level into the run.
void ExtendDailyRun(engine::PreferenceStore& prefs, std::chrono::year_month_day today);

}  // namespace glissade
