/*
 * Synthesises each named effect and checks its length and loudest sample, then that an unknown
 * name gives no samples.
 */
#include "art/sound_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/services/sound_synthesis.h"

namespace {

TEST(SoundEffects, EveryEffectIsShortAudibleAndNeverClips) {
    for (const char* name : {"swipe", "coin", "goal", "win", "fall"}) {
        const std::vector<float> samples = glissade::SynthesiseEffect(name);
        // Both bounds scale with the sample rate: at 44100, for instance, more than 2205 and fewer
        // than 88200 samples.
        EXPECT_GT(samples.size(), engine::kSoundSampleRate / 20) << name;
        EXPECT_LT(samples.size(), engine::kSoundSampleRate * 2) << name;
        float peak = 0.0f;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
    EXPECT_TRUE(glissade::SynthesiseEffect("unknown").empty());
}

}  // namespace
