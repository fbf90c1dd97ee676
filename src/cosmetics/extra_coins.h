#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/services/ad_service.h"

namespace glissade {

// The offer of 10 coins for a rewarded video; shown on one scene load in four.
class ExtraCoins : public engine::Behaviour {
public:
    // Shown once a video has paid.
    engine::GameObject* confirmation = nullptr;
    // Shown when the video was closed before its end: the player learns why no coins came.
    engine::GameObject* closedEarly = nullptr;

    void Start() override;

    // The offer's button handler.
    void Press();
    void HandleShowResult(engine::AdResult result);
};

}  // namespace glissade
