#include "platform/services/sound_synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/prefs/preference_store.h"

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kDefaultVolume = 0.5f;

struct Tone {
    float start;      // seconds
    float length;     // seconds
    float frequency;  // hertz at the start
    float endFrequency;
    float loudness;
};

// A soft bell-like voice: a sine with a little of its octave, quick attack, smooth decay.
void AddTone(std::vector<float>& out, const Tone& tone) {
    const int first = static_cast<int>(tone.start * kSoundSampleRate);
    const int count = static_cast<int>(tone.length * kSoundSampleRate);
    out.resize(std::max<std::size_t>(out.size(), static_cast<std::size_t>(first + count)), 0.0f);
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float frequency = tone.frequency + (tone.endFrequency - tone.frequency) * t;
        phase += kTwoPi * frequency / kSoundSampleRate;
        const float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * kSoundSampleRate));
        const float envelope = attack * (1.0f - t) * (1.0f - t);
        out[first + i] +=
            tone.loudness * envelope * (std::sin(phase) + 0.25f * std::sin(2.0f * phase));
    }
}

// A breath of air rising in brightness: noise through a one-pole low-pass that opens up.
std::vector<float> Whoosh() {
    const int count = static_cast<int>(0.16f * kSoundSampleRate);
    std::vector<float> out(count);
    std::minstd_rand noise(7u);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    float low = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float opening = 0.04f + 0.3f * t;
        low += opening * (white(noise) - low);
        out[i] = low * 0.9f * std::sin(std::numbers::pi_v<float> * t);
    }
    return out;
}

std::vector<float> Tones(std::initializer_list<Tone> tones) {
    std::vector<float> out;
    for (const Tone& tone : tones)
        AddTone(out, tone);
    return out;
}

}  // namespace

std::vector<float> SynthesiseEffect(std::string_view name) {
    if (name == "swipe") return Whoosh();
    if (name == "coin")
        return Tones(
            {{0.0f, 0.08f, 988.0f, 988.0f, 0.35f}, {0.06f, 0.3f, 1319.0f, 1319.0f, 0.35f}});
    if (name == "goal")
        return Tones({{0.0f, 0.3f, 523.0f, 523.0f, 0.25f},
                      {0.08f, 0.3f, 659.0f, 659.0f, 0.25f},
                      {0.16f, 0.45f, 784.0f, 784.0f, 0.25f}});
    if (name == "win")
        return Tones({{0.0f, 0.25f, 523.0f, 523.0f, 0.22f},
                      {0.12f, 0.25f, 659.0f, 659.0f, 0.22f},
                      {0.24f, 0.25f, 784.0f, 784.0f, 0.22f},
                      {0.36f, 0.9f, 1047.0f, 1047.0f, 0.28f},
                      {0.36f, 0.9f, 659.0f, 659.0f, 0.12f}});
    if (name == "fall") return Tones({{0.0f, 0.6f, 620.0f, 110.0f, 0.4f}});
    return {};
}

float EffectGain(const PreferenceStore& prefs) {
    if (prefs.GetInt("Sound", 0) != 1) return 0.0f;
    const float volume = prefs.GetFloat("Volume", kDefaultVolume);
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

}  // namespace engine
