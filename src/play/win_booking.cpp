/*
 * Books a level's win at most once, by the row of kRules for the scene's mode. Book first rates
 * the stars, then works out the coins from the state as it stood before this win, and only then
 * writes the progress, the won mark and the wallet, with one preference batch open throughout.
 * RateStars leaves its result in stars_ and bestBefore_, which CoinsToPay and LevelWonBefore read
 * afterwards, so these steps cannot change places.
 */
#include "play/win_booking.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "ads_haptics/ad_manager.h"
#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "play/replayed_levels.h"
#include "play/star_rating.h"

namespace glissade {

namespace {

// WinRulesOf uses the mode's value as the index, so the rows must stand in WinMode's order. The
// assertion below checks only their number: two swapped rows would still compile.
constexpr std::array kRules{
    WinRules{"editor", false, false, WinPay::nothing, false},
    WinRules{"built-in", true, true, WinPay::firstWinThenNewStars, true},
    WinRules{"test play", true, false, WinPay::nothing, false},
    WinRules{"community", true, false, WinPay::oncePerLevelCode, false},
    WinRules{"link", true, false, WinPay::oncePerLevelCode, false},
    WinRules{"daily", true, false, WinPay::nothing, true},
    WinRules{"endless", true, false, WinPay::nothing, true},
};
static_assert(kRules.size() == static_cast<std::size_t>(WinMode::endless) + 1,
              "every mode has its rules");

constexpr std::string_view kWonLevelPrefix = "WonLevel";

// FNV-1a: a short, stable mark for a 408-digit code.
std::uint64_t CodeHash(std::string_view code) {
    // The hash ends up in stored keys, so another start value or multiplier would leave the marks
    // already stored unfound.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : code) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

const WinRules& WinRulesOf(WinMode mode) {
    return kRules.at(static_cast<std::size_t>(mode));
}

std::string WonLevelKey(std::string_view levelCode) {
    // A 64-bit hash fills at most 16 hex digits, and the padding keeps all keys equally long: a
    // hash of 0xab gives "WonLevel00000000000000ab".
    constexpr int kHexDigits = 16;
    std::array<char, kHexDigits + 1> hex{};
    std::snprintf(hex.data(), hex.size(), "%016llx",
                  static_cast<unsigned long long>(CodeHash(levelCode)));
    return std::string(kWonLevelPrefix) + hex.data();
}

void WinBooking::Book() {
    const WinRules& rules = WinRulesOf(mode);
    if (booked_ || !rules.books) return;
    booked_ = true;
    engine::PreferenceStore& prefs = engine::Prefs();
    // The level, the stars, the coins and the ad pacer's counts of one win are one commit.
    const engine::PreferenceBatch win(prefs);
    if (rules.ratesStars) RateStars();
    // Must come before the writes below: LevelWonBefore reads "Level" and the won mark, and after
    // them a first win would pass for a replay.
    coinsPaid_ = CoinsToPay();
    if (rules.advancesLevel) {
        // "Level" is written by the main menu before any built-in level is played; a store
        // without it counts from the first built-in level.
        prefs.SetInt(prefkeys::kLevel,
                     ReplayedLevels::LevelAfterWin(
                         prefs.GetInt(prefkeys::kLevel, kFirstBuiltInLevel), sceneIndex));
    }
    if (rules.pay == WinPay::oncePerLevelCode && !levelCode.empty())
        prefs.SetInt(WonLevelKey(levelCode), 1);
    engine::DebugLog("level complete. next level: " +
                     std::to_string(prefs.GetInt(prefkeys::kLevel, kFirstBuiltInLevel)));
    if (rules.pay != WinPay::nothing) {
        prefs.SetInt(prefkeys::kCoinWallet, prefs.GetInt(prefkeys::kCoinWallet, 0) + coinsPaid_);
    }
    AdManager::CheckForAd();
}

void WinBooking::RateStars() {
    bestBefore_ = levelNumber > 0 ? engine::Prefs().GetInt(StarsKey(levelNumber), 0) : 0;
    // Without a swipe counter or a par there is nothing to rate: stars_ stays 0 and the stored
    // best is left alone.
    if (!swipes || par <= 0) return;
    swipesTaken_ = swipes();
    stars_ = StarsForSwipes(swipesTaken_, par);
    if (levelNumber > 0 && stars_ > bestBefore_)
        engine::Prefs().SetInt(StarsKey(levelNumber), stars_);
}

// Read before the win is written: whether this very level had been won already.
bool WinBooking::LevelWonBefore() const {
    // Stored stars prove an earlier win; "Level" standing past this scene also covers a win that
    // left no stars.
    if (mode == WinMode::builtIn) {
        return bestBefore_ > 0 ||
               engine::Prefs().GetInt(prefkeys::kLevel, kFirstBuiltInLevel) > sceneIndex;
    }
    return !levelCode.empty() && engine::Prefs().HasKey(WonLevelKey(levelCode));
}

int WinBooking::CoinsToPay() const {
    switch (WinRulesOf(mode).pay) {
        case WinPay::nothing:
            return 0;
        case WinPay::firstWinThenNewStars:
            if (!LevelWonBefore()) return kCoinsForAWin;
            // With a best of 1, a replay with 3 stars pays (3 - 1) * 1 = 2 coins; 2 stars after a
            // best of 3 pay 0.
            return stars_ > bestBefore_ ? (stars_ - bestBefore_) * kCoinsPerNewStar : 0;
        case WinPay::oncePerLevelCode:
            return LevelWonBefore() ? 0 : kCoinsForAWin;
    }
    return 0;
}

}  // namespace glissade
