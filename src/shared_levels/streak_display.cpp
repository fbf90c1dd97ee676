/*
 * Joins three stored counters into one line on the text component of its own object. Without such
 * a component it shows nothing, and counters changed after Start do not reach the text.
 */
#include "shared_levels/streak_display.h"

#include <string>

#include "common/game_enums.h"
#include "platform/host/host.h"

namespace glissade {

namespace {

std::string Counter(GameEnums::Prefs pref) {
    return std::to_string(engine::Prefs().GetInt(PrefKey(pref)));
}

}  // namespace

void StreakDisplay::Start() {
    display = GetComponent<engine::Text>();
    if (!display) return;
    display->text =
        "This session  -   Levels skipped: " + Counter(GameEnums::Prefs::CurrentResets) +
        ",   completed: " + Counter(GameEnums::Prefs::CurrentStreak) +
        ",    highest streak: " + Counter(GameEnums::Prefs::HighestStreak);
}

}  // namespace glissade
