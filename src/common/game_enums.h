#pragma once

#include <string_view>

namespace glissade {

struct GameEnums {
    // The session counters; each is stored under its enumerator's name.
    enum class Prefs { CurrentStreak = 0, HighestStreak = 1, CurrentResets = 2 };
};

constexpr std::string_view PrefKey(GameEnums::Prefs pref) {
    switch (pref) {
        case GameEnums::Prefs::CurrentStreak:
            return "CurrentStreak";
        case GameEnums::Prefs::HighestStreak:
            return "HighestStreak";
        case GameEnums::Prefs::CurrentResets:
            return "CurrentResets";
    }
    return {};
}

}  // namespace glissade
