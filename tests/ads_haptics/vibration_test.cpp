/*
 * Sends vibration calls through the static Vibration functions and checks what a recording device
 * receives, as a phone and as a desktop.
 */
#include "ads_haptics/vibration.h"

#include <gtest/gtest.h>

#include "platform/services/recording_services.h"

namespace glissade {
namespace {

// Desktop haptics that can make a vibration felt: a controller that rumbles.
class RumblePad : public engine::RecordingHaptics {
public:
    // Fixed to true, so a false from Vibration::HasVibrator on desktop comes from the platform
    // check and not from the device.
    bool HasVibrator() const override { return true; }
};

TEST(Vibration, VibrationsReachTheDeviceOnPhoneAndDesktop) {
    for (bool onMobile : {false, true}) {
        // A new pad for each platform starts with empty records.
        RumblePad haptics;
        haptics.onMobile = onMobile;
        Vibration::Vibrate(50);
        Vibration::Vibrate();
        Vibration::Vibrate({0, 30, 20, 30}, -1);
        Vibration::Cancel();
        // The call without a duration is recorded as -1; patterns go to a list of their own.
        EXPECT_EQ(haptics.vibrations, (std::vector<std::int64_t>{50, -1}));
        EXPECT_EQ(haptics.patterns, (std::vector<std::vector<std::int64_t>>{{0, 30, 20, 30}}));
        EXPECT_EQ(haptics.cancels, 1);
        EXPECT_EQ(Vibration::IsOnMobile(), onMobile);
    }
}

TEST(Vibration, OnlyAPhoneReportsAVibrator) {
    RumblePad haptics;
    EXPECT_FALSE(Vibration::HasVibrator());
    haptics.onMobile = true;
    EXPECT_TRUE(Vibration::HasVibrator());
}

}  // namespace
}  // namespace glissade
