#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glissade {

// The game's sound effects: "swipe", "coin", "goal", "win" and "fall".
inline constexpr const char* kSoundEffectNames[] = {"swipe", "coin", "goal", "win", "fall"};

// The samples of a named effect (see engine::kSoundSampleRate); empty for an unknown name.
std::vector<float> SynthesiseEffect(std::string_view name);

// Every effect by name, for a sound player to keep.
std::vector<std::pair<std::string, std::vector<float>>> SynthesiseEffects();

// Plays the effect at the gain the player's sound settings give.
void PlayEffect(std::string_view name);

}  // namespace glissade
