/*
 * Keeps the current haptics behind a pointer that is never null; the built-in default reports
 * neither a phone nor a vibrator and ignores requests to vibrate or cancel.
 */
#include "platform/services/haptics.h"

namespace engine {

namespace {

class NoHaptics : public Haptics {
public:
    bool IsOnMobile() const override { return false; }
    bool HasVibrator() const override { return false; }
    void Vibrate() override {}
    void Vibrate(std::int64_t) override {}
    void Vibrate(const std::vector<std::int64_t>&, int) override {}
    void Cancel() override {}
};

NoHaptics none;
Haptics* installed = &none;

}  // namespace

Haptics& DeviceHaptics() {
    return *installed;
}

void SetHaptics(Haptics* haptics) {
    installed = haptics ? haptics : &none;
}

}  // namespace engine
