#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

inline constexpr int kSoundSampleRate = 44100;

// One voice of a synthesised sound: a soft bell-like tone sliding from one pitch to another.
struct Tone {
    float start;      // seconds
    float length;     // seconds
    float frequency;  // hertz at the start
    float endFrequency;
    float loudness;
};

// The samples (mono, -1..1, kSoundSampleRate per second) of tones mixed together.
std::vector<float> SynthesiseTones(std::initializer_list<Tone> tones);

// A breath of air of the given length that rises in brightness; the seed picks the noise.
std::vector<float> SynthesiseWhoosh(float seconds, unsigned seed);

}  // namespace engine
