/*
 * Picks the visible hint each frame from the manager's coin count.
 */
#include "play/coin_tutorial.h"

#include "play/game_manager.h"

namespace glissade {

namespace {
constexpr int kLastHintedCoin = 4;
}  // namespace

void CoinTutorial::Update() {
    if (!gm) return;
    const int coins = gm->coinsCollected;
    // At 0 coins neither branch runs, so both hints stay as they were.
    if (coins >= 1 && coins <= kLastHintedCoin) {
        if (hand) hand->SetActive(true);
        if (swipe) swipe->SetActive(false);
    } else if (coins > kLastHintedCoin && hand) {
        hand->SetActive(false);
    }
}

}  // namespace glissade
