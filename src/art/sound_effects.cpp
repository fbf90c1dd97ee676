/*
 * Turns effect names into sample buffers made in code, and plays effects by name.
 * SynthesiseEffects builds the whole set for a sound player to take at start, and PlayEffect later
 * refers to an effect by the same name.
 */
#include "art/sound_effects.h"

#include "common/sound_settings.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/sound.h"
#include "platform/services/sound_synthesis.h"

namespace glissade {

// Names must match exactly; an unknown one gives an empty buffer, not an error.
std::vector<float> SynthesiseEffect(std::string_view name) {
    using engine::SynthesiseTones;
    if (name == "swipe") return engine::SynthesiseWhoosh(0.16f, 7u);
    if (name == "coin")
        return SynthesiseTones(
            {{0.0f, 0.08f, 988.0f, 988.0f, 0.35f}, {0.06f, 0.3f, 1319.0f, 1319.0f, 0.35f}});
    if (name == "goal")
        return SynthesiseTones({{0.0f, 0.3f, 523.0f, 523.0f, 0.25f},
                                {0.08f, 0.3f, 659.0f, 659.0f, 0.25f},
                                {0.16f, 0.45f, 784.0f, 784.0f, 0.25f}});
    if (name == "win")
        return SynthesiseTones({{0.0f, 0.25f, 523.0f, 523.0f, 0.22f},
                                {0.12f, 0.25f, 659.0f, 659.0f, 0.22f},
                                {0.24f, 0.25f, 784.0f, 784.0f, 0.22f},
                                {0.36f, 0.9f, 1047.0f, 1047.0f, 0.28f},
                                {0.36f, 0.9f, 659.0f, 659.0f, 0.12f}});
    if (name == "fall") return SynthesiseTones({{0.0f, 0.6f, 620.0f, 110.0f, 0.4f}});
    return {};
}

std::vector<std::pair<std::string, std::vector<float>>> SynthesiseEffects() {
    std::vector<std::pair<std::string, std::vector<float>>> effects;
    // Results follow the order of kSoundEffectNames. A name added there without a branch in
    // SynthesiseEffect would be listed with no samples.
    for (const char* name : kSoundEffectNames)
        effects.emplace_back(name, SynthesiseEffect(name));
    return effects;
}

void PlayEffect(std::string_view name) {
    // The gain is worked out from the preferences at each call, so a changed setting applies from
    // the next effect on.
    engine::Sound().Play(name, EffectGain(engine::Prefs()));
}

}  // namespace glissade
