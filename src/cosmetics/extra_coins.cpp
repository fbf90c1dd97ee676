/*
 * Hides the offer at start on draws up to 74, so a draw such as 75 leaves it showing. A press
 * plays the video, and a result that is not refused confirms, pays the coins and hides the offer
 * again.
 */
#include "cosmetics/extra_coins.h"

#include "ads_haptics/rewarded_video.h"
#include "cosmetics/coin_wallet.h"
#include "platform/host/host.h"

namespace glissade {

namespace {
constexpr int kDrawRange = 100;
constexpr int kLastHiddenDraw = 74;
constexpr int kReward = 10;
}  // namespace

void ExtraCoins::Start() {
    if (engine::Random().Range(0, kDrawRange) <= kLastHiddenDraw) gameObject().SetActive(false);
}

void ExtraCoins::Press() {
    ShowRewardedVideo(*this);
}

void ExtraCoins::HandleShowResult(engine::AdResult result) {
    if (RefuseUnrewardedResult(result, closedEarly)) return;
    if (confirmation) confirmation->SetActive(true);
    AddCoinsToWallet(kReward);
    gameObject().SetActive(false);
}

}  // namespace glissade
