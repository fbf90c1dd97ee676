// SDL platform backend: engine::Haptics through a game controller's rumble.
#pragma once

#include <SDL.h>

#include <functional>

#include "platform/services/haptics.h"

namespace engine {

// Desktop haptics: not a phone and no vibrator, but a connected game controller rumbles for
// each vibration instead. A pattern rumbles its "on" times in turn.
class ControllerHaptics : public Haptics {
public:
    using ControllerSource = std::function<SDL_GameController*()>;

    explicit ControllerHaptics(ControllerSource controller) : controller_(std::move(controller)) {}

    bool IsOnMobile() const override { return false; }
    bool HasVibrator() const override { return false; }
    void Vibrate() override { Vibrate(kDefaultMilliseconds); }
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Cancel() override;

    // Moves a playing pattern on; called once per frame with the real time in milliseconds.
    void Update(std::int64_t nowMilliseconds);

private:
    static constexpr std::int64_t kDefaultMilliseconds = 400;

    void Rumble(std::int64_t milliseconds);

    ControllerSource controller_;
    std::vector<std::int64_t> pattern_;
    int repeat_ = -1;
    std::size_t step_ = 0;
    std::int64_t stepEnds_ = -1;
};

}  // namespace engine
