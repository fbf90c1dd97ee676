#pragma once

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/services/ad_service.h"

namespace glissade {

// Asks the ad service for the rewarded video and hands its result to the owner's
// HandleShowResult. The result may come after the owner's scene has gone; then it reaches
// nobody and pays nothing.
template <class Owner>
void ShowRewardedVideo(Owner& owner) {
    engine::Ref<Owner> self(&owner);
    engine::Ads().ShowRewarded("rewardedVideo", [self](engine::AdResult result) {
        if (self) self->HandleShowResult(result);
    });
}

// Writes the log line of a video that pays nothing (skipped or failed) and, for one the player
// closed before its end, shows the message that tells them why nothing came; false for a
// finished one, which the caller rewards.
bool RefuseUnrewardedResult(engine::AdResult result, engine::GameObject* closedEarly);

}  // namespace glissade
