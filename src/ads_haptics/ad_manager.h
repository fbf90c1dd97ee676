#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace glissade {

// Paces interstitial ads between levels: one is due once enough games have been finished and
// enough clock time has passed since the last one. The pacing state is class-wide and lives
// for the whole run; only the two play statistics are stored.
class AdManager : public engine::Behaviour {
public:
    // The one pacer that survives scene loads.
    static inline engine::RunStatic<engine::Ref<AdManager>> instance{nullptr};
    // Clock time at which the last interstitial was requested.
    static inline engine::RunStatic<float> timeOfLastAd{0.0f};
    // Clock time of the previous count of a finished game.
    static inline engine::RunStatic<float> totalLast{0.0f};
    // Games counted since the last interstitial.
    static inline engine::RunStatic<int> goalsSinceAd{0};
    static inline engine::RunStatic<int> gamesBetweenAds{6};
    static inline engine::RunStatic<float> timeBetweenAds{240.0f};

    void Awake() override;

    // Counts a finished game, books the play statistics and shows an interstitial when due.
    static void CheckForAd();
    // Asks the ad service for an interstitial at its default placement; the outcome is not
    // awaited.
    static void PlayAd();
    // Nothing calls it: its default vibration is what makes a phone build ask for the
    // permission to vibrate.
    void ToUpdateManifest();
};

}  // namespace glissade
