/*
 * Counts finished games and requests an interstitial once both enough games and enough time have
 * passed. CheckForAd raises the counter and books the statistics, then either requests the ad and
 * restarts both measures or logs where they stand.
 */
#include "ads_haptics/ad_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ads_haptics/vibration.h"
#include "common/pref_keys.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/services/ad_service.h"

namespace glissade {

namespace {

// The shortest text that reads back as the same float, fixed or scientific, whichever is
// shorter: 240, 12.5, 0.1, 1e+10. (Not std::to_chars: the web build's standard library has no
// floating-point form of it.)
std::string FloatText(float value) {
    // The loop stops at the fewest digits that read back equal, nine at most, which is enough for
    // any float. For 240, 2e+02 fails and 2.4e+02 passes; exponent 2 then leaves no decimals, and
    // the shorter 240 wins.
    char scientific[32];
    int digits = 1;
    for (;; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1,
                      static_cast<double>(value));
        if (digits >= 9 || std::strtof(scientific, nullptr) == value) break;
    }
    const char* exponent = std::strchr(scientific, 'e');
    const int decimals = exponent ? std::max(0, digits - 1 - std::atoi(exponent + 1)) : 0;
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
    return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}

void BookPlayStatistics(float clock) {
    engine::PreferenceStore& prefs = engine::Prefs();
    // Adds only the time since the previous booking: with totalLast at 30, a clock of 75 adds 45.
    // totalLast must move on after this sum, not before.
    prefs.SetFloat(prefkeys::kTimeTotal,
                   prefs.GetFloat(prefkeys::kTimeTotal, 0.0f) + clock - AdManager::totalLast);
    AdManager::totalLast = clock;
    prefs.SetInt(prefkeys::kGamesTotal, prefs.GetInt(prefkeys::kGamesTotal, 0) + 1);
}

}  // namespace

void AdManager::Awake() {
    if (!instance->get()) {
        instance = engine::Ref<AdManager>(this);
    } else if (instance->get() != this) {
        engine::Destroy(gameObject());
    }
    engine::DontDestroyOnLoad(gameObject());
}

void AdManager::CheckForAd() {
    goalsSinceAd.get() += 1;
    BookPlayStatistics(engine::Time().time());

    const float now = engine::Time().time();
    // Both limits are inclusive and tested only when a game is counted. With the defaults, a sixth
    // game at 100 s shows nothing; the next one counted at 240 s or later does.
    if (timeBetweenAds <= now - timeOfLastAd && gamesBetweenAds <= goalsSinceAd) {
        engine::DebugLog("!!!!!!!!!!!!!!Throw Ad!!!!!!!!!!!!!!!!");
        PlayAd();
        timeOfLastAd = now;
        goalsSinceAd = 0;
        return;
    }
    engine::DebugLog("no Ad, time: " + FloatText(now) + " of " + FloatText(timeOfLastAd) +
                     ", goals: " + std::to_string(goalsSinceAd.get()));
}

void AdManager::PlayAd() {
    engine::Ads().ShowInterstitial();
}

void AdManager::ToUpdateManifest() {
    Vibration::Vibrate();
}

}  // namespace glissade
