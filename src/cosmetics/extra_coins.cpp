#include "cosmetics/extra_coins.h"

#include "cosmetics/coin_wallet.h"
#include "platform/core/host.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace glissade {

namespace {
constexpr int kDrawRange = 100;
constexpr int kLastHiddenDraw = 74;
constexpr int kReward = 10;
}  // namespace

void ExtraCoins::Start() {
    if (engine::Random().Range(0, kDrawRange) <= kLastHiddenDraw) gameObject().SetActive(false);
}

// The result may come after the offer's scene has gone; then it pays nobody.
void ExtraCoins::Press() {
    engine::Ref<ExtraCoins> self(this);
    engine::Ads().ShowRewarded("rewardedVideo", [self](engine::AdResult result) {
        if (self) self->HandleShowResult(result);
    });
}

void ExtraCoins::HandleShowResult(engine::AdResult result) {
    switch (result) {
        case engine::AdResult::finished:
            if (confirmation) confirmation->SetActive(true);
            AddCoinsToWallet(kReward);
            gameObject().SetActive(false);
            return;
        case engine::AdResult::skipped:
            engine::DebugLog("rewarded video skipped");
            return;
        case engine::AdResult::failed:
            engine::DebugLog("failed to load rewarded video");
            return;
    }
}

}  // namespace glissade
