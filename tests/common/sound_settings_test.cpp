/*
 * Checks the gain that EffectGain works out from the stored sound switch and volume, giving every
 * case a new in-memory store.
 */
#include "common/sound_settings.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/prefs/memory_preference_store.h"

namespace {

TEST(SoundSettings, SoundIsOnUnlessSwitchedOffAndFollowsTheVolume) {
    struct Case {
        const char* what;
        int sound;     // -1: no key
        float volume;  // negative infinity: no key
        float gain;
    };
    // Negative infinity marks a missing volume because -1 and NaN are volumes under test, and NaN
    // would not even compare equal to itself below.
    constexpr float kNone = -std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"fresh store: on, as the pause menu shows it", -1, kNone, 0.5f},
        {"switched off", 0, 0.8f, 0.0f},
        {"any other value than 1", 2, 0.8f, 0.0f},
        {"on, default volume", 1, kNone, 0.5f},
        {"on at 0.8", 1, 0.8f, 0.8f},
        {"on, volume above 1", 1, 3.0f, 1.0f},
        {"on, negative volume", 1, -1.0f, 0.0f},
        {"on, volume not a number", 1, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) {
        engine::MemoryPreferenceStore prefs;
        // Keys are written only where the case has them, so the fresh store shows the built-in
        // defaults: on, at 0.5.
        if (c.sound >= 0) prefs.SetInt("Sound", c.sound);
        if (c.volume != kNone) prefs.SetFloat("Volume", c.volume);
        EXPECT_FLOAT_EQ(glissade::EffectGain(prefs), c.gain) << c.what;
    }
}

}  // namespace
