#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace glissade {

// Shows the skip button once the player has spent `delayToShow` seconds on a random level.
// The start time is class-wide, so a level restarted within the delay keeps its timer.
class SkipButtonHolder : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> skipButton;
    float delayToShow = 60.0f;
    // Game-clock seconds when the current random level was started; 0 means never.
    inline static engine::RunStatic<float> timeAtLevelStart{0.0f};

    static void ResetTime();
    void Start() override;

private:
    engine::Task Delay();
    bool DelayPassed() const;
};

}  // namespace glissade
