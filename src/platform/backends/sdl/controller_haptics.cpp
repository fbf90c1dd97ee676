// SDL platform backend: engine::Haptics through a game controller's rumble.

#include "platform/backends/sdl/controller_haptics.h"

#include <algorithm>

namespace engine {

// Turns vibration requests into timed rumbles on whichever controller the source returns at that
// moment. A single vibration rumbles at once, while a pattern is only stored and then stepped by
// Update, so it plays only as long as Update keeps being called. Both share pattern_, so a new
// request replaces the pattern before it.
void ControllerHaptics::Rumble(std::int64_t milliseconds) {
    SDL_GameController* controller = controller_ ? controller_() : nullptr;
    if (!controller || milliseconds <= 0) return;
    const auto duration = static_cast<Uint32>(std::min<std::int64_t>(milliseconds, 10000));
    SDL_GameControllerRumble(controller, 0x7FFF, 0xFFFF, duration);
}

void ControllerHaptics::Vibrate(std::int64_t milliseconds) {
    pattern_.clear();
    Rumble(milliseconds);
}

void ControllerHaptics::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    pattern_ = pattern;
    // A repeat index outside the pattern becomes -1, which plays it once.
    repeat_ = repeat >= 0 && static_cast<std::size_t>(repeat) < pattern.size() ? repeat : -1;
    step_ = 0;
    stepEnds_ = -1;
}

void ControllerHaptics::Cancel() {
    pattern_.clear();
    if (SDL_GameController* controller = controller_ ? controller_() : nullptr)
        SDL_GameControllerRumble(controller, 0, 0, 0);
}

void ControllerHaptics::Update(std::int64_t nowMilliseconds) {
    if (pattern_.empty()) return;
    // A negative stepEnds_ means step 0 has not begun, so it starts without advancing step_.
    if (stepEnds_ >= 0 && nowMilliseconds < stepEnds_) return;
    if (stepEnds_ >= 0 && ++step_ >= pattern_.size()) {
        if (repeat_ < 0) {
            pattern_.clear();
            return;
        }
        step_ = static_cast<std::size_t>(repeat_);
    }
    // Even steps are pauses, odd steps rumble.
    if (step_ % 2 == 1) Rumble(pattern_[step_]);
    stepEnds_ = nowMilliseconds + std::max<std::int64_t>(pattern_[step_], 1);
}

}  // namespace engine
