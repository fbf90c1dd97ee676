#pragma once

#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kSoundSampleRate = 44100;

// The samples (mono, -1..1, kSoundSampleRate per second) of a named sound effect: "swipe",
// "coin", "goal", "win" or "fall". Empty for an unknown name.
std::vector<float> SynthesiseEffect(std::string_view name);

class PreferenceStore;

// The gain a sound plays at for the player's settings: silent unless "Sound" is 1, then
// "Volume" (0.5 when absent) limited to 0..1.
float EffectGain(const PreferenceStore& prefs);

}  // namespace engine
