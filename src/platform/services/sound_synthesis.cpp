/*
 * Computes sound effects as float samples at kSoundSampleRate. Tones are added into one shared
 * buffer, while a whoosh is filtered random noise. Both start at zero and fade towards their end,
 * which avoids clicks.
 */
#include "platform/services/sound_synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A sine with a little of its octave, quick attack, smooth decay.
void AddTone(std::vector<float>& out, const Tone& tone) {
    const int first = static_cast<int>(tone.start * kSoundSampleRate);
    const int count = static_cast<int>(tone.length * kSoundSampleRate);
    // The buffer only ever grows, so tones may overlap or come in any order; one starting at 0.5
    // seconds and lasting 0.25 makes it at least 0.75 seconds long.
    out.resize(std::max<std::size_t>(out.size(), static_cast<std::size_t>(first + count)), 0.0f);
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float frequency = tone.frequency + (tone.endFrequency - tone.frequency) * t;
        // Summing the phase sample by sample keeps the wave continuous while the frequency glides.
        phase += kTwoPi * frequency / kSoundSampleRate;
        const float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * kSoundSampleRate));
        // The rise takes 4 milliseconds; the squared decay leaves a quarter of the loudness
        // halfway through.
        const float envelope = attack * (1.0f - t) * (1.0f - t);
        out[first + i] +=
            tone.loudness * envelope * (std::sin(phase) + 0.25f * std::sin(2.0f * phase));
    }
}

}  // namespace

std::vector<float> SynthesiseTones(std::initializer_list<Tone> tones) {
    std::vector<float> out;
    for (const Tone& tone : tones)
        AddTone(out, tone);
    return out;
}

// Noise through a one-pole low-pass that opens up.
std::vector<float> SynthesiseWhoosh(float seconds, unsigned seed) {
    const int count = static_cast<int>(seconds * kSoundSampleRate);
    std::vector<float> out(count);
    // The same seed repeats the same noise, so a whoosh is reproducible.
    std::minstd_rand noise(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    float low = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float opening = 0.04f + 0.3f * t;
        // Each sample moves low by a share of its distance to the new noise; as the share grows
        // from 0.04 towards 0.34, more high frequencies pass.
        low += opening * (white(noise) - low);
        out[i] = low * 0.9f * std::sin(std::numbers::pi_v<float> * t);
    }
    return out;
}

}  // namespace engine
