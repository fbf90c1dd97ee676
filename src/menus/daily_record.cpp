/*
 * Keeps two records in the preference store: the best win of each date, under keys made of a
 * prefix and the date's text, and a single run, held as its length and the date of its last win. A
 * lapsed run is not erased; reading it compares its date with today, and the next win overwrites
 * it.
 */
#include "menus/daily_record.h"

#include <string>

#include "common/calendar_date.h"
#include "common/pref_keys.h"

namespace glissade {

namespace {

// The run's length and the date of its last win.
constexpr std::string_view kRun = "DailyRun";
constexpr std::string_view kRunLastWin = "DailyRunLastWin";

std::string KeyFor(std::string_view prefix, std::chrono::year_month_day date) {
    return std::string(prefix) + DateText(date);
}

// Stars count first: three stars in 20 swipes beat two stars in 9. Equal results are not better,
// so a tie keeps the stored one.
bool Better(DailyResult result, DailyResult than) {
    return result.stars > than.stars || (result.stars == than.stars && result.swipes < than.swipes);
}

}  // namespace

std::optional<DailyResult> StoredDailyResult(const engine::PreferenceStore& prefs,
                                             std::chrono::year_month_day date) {
    const std::string swipes = KeyFor(prefkeys::kDailySwipesPrefix, date);
    // The swipes key alone tells whether the date has a win, so both keys must be written
    // together.
    if (!prefs.HasKey(swipes)) return std::nullopt;
    return DailyResult{prefs.GetInt(swipes),
                       prefs.GetInt(KeyFor(prefkeys::kDailyStarsPrefix, date))};
}

bool StoreDailyResult(engine::PreferenceStore& prefs, std::chrono::year_month_day date,
                      DailyResult result) {
    const std::optional<DailyResult> stored = StoredDailyResult(prefs, date);
    if (stored && !Better(result, *stored)) return false;
    prefs.SetInt(KeyFor(prefkeys::kDailySwipesPrefix, date), result.swipes);
    prefs.SetInt(KeyFor(prefkeys::kDailyStarsPrefix, date), result.stars);
    // A better repeat on the same date is saved above but still returns false.
    return !stored;
}

int DailyRun(const engine::PreferenceStore& prefs, std::chrono::year_month_day today) {
    const auto last = ParseDate(prefs.GetString(kRunLastWin, ""));
    if (!last || (*last != today && *last != DaysAfter(today, -1))) return 0;
    return prefs.GetInt(kRun, 0);
}

std::string RunText(int days) {
    return "Run: " + std::to_string(days) + (days == 1 ? " day" : " days");
}

void ExtendDailyRun(engine::PreferenceStore& prefs, std::chrono::year_month_day today) {
    const auto last = ParseDate(prefs.GetString(kRunLastWin, ""));
    if (last == today) return;
    // The length must be worked out before the new date is stored. After a gap DailyRun gives 0
    // and the run restarts at 1; with today's date already written, an old run of 7 would become
    // 8.
    prefs.SetInt(kRun, DailyRun(prefs, today) + 1);
    prefs.SetString(kRunLastWin, DateText(today));
}

}  // namespace glissade
