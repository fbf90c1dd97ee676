/*
 * Checks the generated sound effects as raw samples, without playing them, and the gain that the
 * stored preferences lead to. Effects are judged by length and peak only, so their sound can be
 * changed freely within those limits. The gain cases run from a table, with a new store for each
 * row.
 */
#include "platform/services/sound_synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/prefs/memory_preference_store.h"

namespace {

TEST(SoundSynthesis, EveryEffectIsShortAudibleAndNeverClips) {
    for (const char* name : {"swipe", "coin", "goal", "win", "fall"}) {
        const std::vector<float> samples = engine::SynthesiseEffect(name);
        // With the rate in samples per second, the bounds are a twentieth of a second and two
        // seconds, both exclusive.
        EXPECT_GT(samples.size(), engine::kSoundSampleRate / 20) << name;
        EXPECT_LT(samples.size(), engine::kSoundSampleRate * 2) << name;
        float peak = 0.0f;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
    EXPECT_TRUE(engine::SynthesiseEffect("unknown").empty());
}

TEST(SoundSynthesis, SoundIsMutedUnlessSwitchedOnAndFollowsTheVolume) {
    struct Case {
        const char* what;
        int sound;     // -1: no key
        float volume;  // negative infinity: no key
        float gain;
    };
    // Negative infinity marks a missing key because NaN is itself a tested volume. NaN compares
    // unequal to kNone, so that row does write its value.
    constexpr float kNone = -std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"fresh store", -1, kNone, 0.0f},
        {"switched off", 0, 0.8f, 0.0f},
        {"any other value than 1", 2, 0.8f, 0.0f},
        {"on, default volume", 1, kNone, 0.5f},
        {"on at 0.8", 1, 0.8f, 0.8f},
        {"on, volume above 1", 1, 3.0f, 1.0f},
        {"on, negative volume", 1, -1.0f, 0.0f},
        {"on, volume not a number", 1, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    // Only a stored 1 switches sound on. The volume is then clamped to 0..1, with 0.5 when the key
    // is absent and silence for NaN.
    for (const Case& c : cases) {
        engine::MemoryPreferenceStore prefs;
        if (c.sound >= 0) prefs.SetInt("Sound", c.sound);
        if (c.volume != kNone) prefs.SetFloat("Volume", c.volume);
        EXPECT_FLOAT_EQ(engine::EffectGain(prefs), c.gain) << c.what;
    }
}

}  // namespace
