#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The phone's vibrator. On the desktop the phone checks answer false; a platform may still
// make a vibration felt (a game controller's rumble).
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual bool IsOnMobile() const = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual bool HasVibrator() const = 0;
    virtual void Cancel() = 0;
};

// Records every call; answers as a desktop does unless told otherwise.
class RecordingHaptics : public Haptics {
public:
    bool IsOnMobile() const override { return onMobile; }
    void Vibrate(std::int64_t milliseconds) override { vibrations.push_back(milliseconds); }
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override {
        patterns.push_back(pattern);
        repeats.push_back(repeat);
    }
    bool HasVibrator() const override { return onMobile; }
    void Cancel() override { ++cancels; }

    bool onMobile = false;
    std::vector<std::int64_t> vibrations;
    std::vector<std::vector<std::int64_t>> patterns;
    std::vector<int> repeats;
    int cancels = 0;
};

// The running game's haptics; a recording desktop one until the platform installs its own.
Haptics& Haptic();
// Installs haptics (null restores the default). The caller keeps it alive.
void SetHaptics(Haptics* haptics);

}  // namespace engine
