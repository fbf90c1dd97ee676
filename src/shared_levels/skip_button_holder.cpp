#include "shared_levels/skip_button_holder.h"

#include "platform/core/clock.h"

namespace glissade {

void SkipButtonHolder::ResetTime() {
    timeAtLevelStart = engine::Time().time();
}

void SkipButtonHolder::Start() {
    StartTask(Delay());
    if (timeAtLevelStart.get() == 0.0f || DelayPassed()) ResetTime();
}

bool SkipButtonHolder::DelayPassed() const {
    return engine::Time().time() - timeAtLevelStart.get() >= delayToShow;
}

// Checks every 2 seconds for as long as the holder lives; it never hides the button.
engine::Task SkipButtonHolder::Delay() {
    for (;;) {
        co_await engine::WaitForSeconds{2.0f};
        if (DelayPassed() && skipButton) skipButton->SetActive(true);
    }
}

}  // namespace glissade
