#pragma once

#include <cstdint>
#include <vector>

namespace glissade {

// The game's bridge to the phone's vibrator, over the device's haptics. On the desktop the
// phone checks answer false; the device may still make a vibration felt there (a game
// controller's rumble), so the vibrating calls always reach it.
class Vibration {
public:
    static bool IsOnMobile();
    // The platform's default one-shot vibration.
    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    // Vibrates the pattern (off and on lengths in milliseconds), repeating from the given
    // index, or once when it is -1.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static bool HasVibrator();
    static void Cancel();
};

}  // namespace glissade
