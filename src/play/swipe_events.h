#pragma once

#include "ads_haptics/vibration_setting.h"
#include "common/direction.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace glissade {

// The swipe detector: turns the primary pointer's movement into at most one direction per
// touch. One detector survives scene loads; it also keeps whether the game may vibrate.
class SwipeEvents : public engine::Behaviour {
public:
    engine::vec2 startPos{0.0f};
    engine::vec2 endPos{0.0f};
    // Points (not pixels, so that a swipe feels the same on every screen) the pointer must
    // travel from where the touch began.
    float swipeSensitivity = 10.0f;
    static inline engine::RunStatic<engine::Ref<SwipeEvents>> instance{nullptr};
    bool newSwipe = true;
    static inline engine::RunStatic<bool>& vibration = vibrationOn;
    // Raised once per swipe with up, down, left or right.
    static inline engine::Event<Direction> SwipeInitiated;

    void Awake() override;
    void Update() override;

    static void SetVibration(bool state);

private:
    static bool PressBeganOnUi();
    void Detect(engine::vec2 pointer, float pixelsPerPoint);
};

}  // namespace glissade
