#pragma once

#include <chrono>

#include "menus/endless_climb.h"
#include "platform/prefs/preference_store.h"

namespace glissade {

// What the generated levels' wins pay and keep: one place for both modes.
inline constexpr int kDailyWinCoins = 5;
// Little, so the climb, which never ends, cannot be farmed for the shop.
inline constexpr int kClimbWinCoins = 1;

struct DailyWin {
    std::chrono::year_month_day date;
    // The level was the day's own when the player opened it: a level opened from a link to
    // another date keeps its result but pays nothing and leaves the run alone.
    bool today = true;
    int swipes = 0;
    int par = 0;
};

// Keeps the date's best result; today's level counts into the run of days and pays on the
// date's first win. Returns the coins paid.
int BookDailyWin(engine::PreferenceStore& prefs, const DailyWin& win);

// Moves the stored climb up a step and pays for it; returns the climb after the win.
Climb BookClimbWin(engine::PreferenceStore& prefs, const Climb& climb);

}  // namespace glissade
