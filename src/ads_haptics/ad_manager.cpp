#include "ads_haptics/ad_manager.h"

#include <charconv>
#include <string>

#include "ads_haptics/vibration.h"
#include "common/pref_keys.h"
#include "platform/core/clock.h"
#include "platform/core/host.h"
#include "platform/core/log.h"
#include "platform/services/ad_service.h"

namespace glissade {

namespace {

// The shortest text that reads back as the same float: 240, 12.5, 0.1.
std::string FloatText(float value) {
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

void BookPlayStatistics(float clock) {
    engine::PreferenceStore& prefs = engine::Prefs();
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
