#pragma once

#include "platform/services/haptics.h"

namespace engine {

// Vibration through the browser's vibration API, where the phone has one (most Android
// browsers); silent elsewhere.
class BrowserHaptics final : public Haptics {
public:
    BrowserHaptics();

    bool IsOnMobile() const override { return mobile_; }
    bool HasVibrator() const override { return vibrator_; }
    void Vibrate() override;
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Cancel() override;

private:
    bool mobile_ = false;
    bool vibrator_ = false;
};

}  // namespace engine
