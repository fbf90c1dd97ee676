#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The device's vibration. Phones vibrate; the desktop rumbles a connected game controller.
class Haptics {
public:
    virtual ~Haptics() = default;
    // True on a phone (Android or iPhone).
    virtual bool IsOnMobile() const = 0;
    virtual bool HasVibrator() const = 0;
    // The platform's default short vibration.
    virtual void Vibrate() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Alternating off and on times in milliseconds; repeat is the index to loop from, or -1.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

// The running game's haptics; a silent desktop one until the platform installs its own.
Haptics& DeviceHaptics();
// Installs haptics (null restores the silent one). The caller keeps it alive.
void SetHaptics(Haptics* haptics);

}  // namespace engine
