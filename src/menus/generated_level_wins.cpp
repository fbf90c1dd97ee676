/*
 * Books a won level in the preferences, result and coins together, and returns what the caller
 * needs to show.
 */
#include "menus/generated_level_wins.h"

#include "common/pref_keys.h"
#include "menus/daily_record.h"
#include "play/star_rating.h"

namespace glissade {

namespace {

void Pay(engine::PreferenceStore& prefs, int coins) {
    prefs.SetInt(prefkeys::kCoinWallet, prefs.GetInt(prefkeys::kCoinWallet, 0) + coins);
}

}  // namespace

int BookDailyWin(engine::PreferenceStore& prefs, const DailyWin& win) {
    const engine::PreferenceBatch together(prefs);
    const bool first =
        StoreDailyResult(prefs, win.date, {win.swipes, StarsForSwipes(win.swipes, win.par)});
    // The result is already stored here, so another date's level keeps it without touching the run
    // or the wallet.
    if (!win.today) return 0;
    ExtendDailyRun(prefs, win.date);
    // Checked after the run is extended: a repeated win still reaches ExtendDailyRun but pays 0.
    if (!first) return 0;
    Pay(prefs, kDailyWinCoins);
    return kDailyWinCoins;
}

Climb BookClimbWin(engine::PreferenceStore& prefs, const Climb& climb) {
    // SaveClimb opens its own batch inside this one, so batches have to nest.
    const engine::PreferenceBatch together(prefs);
    const Climb after = AfterWin(climb);
    SaveClimb(prefs, after);
    Pay(prefs, kClimbWinCoins);
    return after;
}

}  // namespace glissade
