/*
 * Rewrites the label each frame when there is one, and logs on each frame that the coins reach
 * goalUnlock.
 */
#include "play/level_stats.h"

#include <string>

#include "platform/core/log.h"

namespace glissade {

void LevelStats::Update() {
    if (coinDisplay) {
        coinDisplay->text = "Coins: " + std::to_string(coinsCollected) +
                            "\nUnlock Goal: " + std::to_string(goalUnlock);
    }
    if (coinsCollected >= goalUnlock) engine::DebugLog("unlocked goal");
}

}  // namespace glissade
