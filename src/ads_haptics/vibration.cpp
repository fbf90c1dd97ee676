/*
 * Forwards each call to whatever engine::DeviceHaptics() returns at that moment, keeping no state
 * of its own.
 */
#include "ads_haptics/vibration.h"

#include "platform/services/haptics.h"

namespace glissade {

bool Vibration::IsOnMobile() {
    return engine::DeviceHaptics().IsOnMobile();
}

void Vibration::Vibrate() {
    engine::DeviceHaptics().Vibrate();
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    engine::DeviceHaptics().Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    engine::DeviceHaptics().Vibrate(pattern, repeat);
}

bool Vibration::HasVibrator() {
    // The phone check comes first, so elsewhere the device is not even asked for a vibrator.
    return IsOnMobile() && engine::DeviceHaptics().HasVibrator();
}

void Vibration::Cancel() {
    engine::DeviceHaptics().Cancel();
}

}  // namespace glissade
