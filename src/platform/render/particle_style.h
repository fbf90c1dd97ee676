#pragma once

#include <string_view>

#include "platform/render/material.h"

namespace engine {

// The picture each particle is drawn as.
enum class ParticleShape { softDot = 0, spark = 1, star = 2, ring = 3, puff = 4 };

// How a trail style emits, moves and looks. Colours fade from start to end over a life;
// hueCycle > 0 replaces them with a rainbow turning that many times per second.
struct ParticleStyle {
    float emitRate;  // particles per second while playing
    float life;      // seconds
    float startSize;
    float endSize;
    float spread;  // random speed in every direction, units per second
    vec3 drift;    // constant velocity, units per second
    float wobble;  // sideways sway, units per second
    Color startColor;
    Color endColor;
    float hueCycle;
    ParticleShape shape;
    bool additive;
    float twinkle;  // how strongly brightness flickers, 0..1
};

// Finds a style by name; it always answers, with a style of its own choice for unknown names.
using ParticleStyleSource = const ParticleStyle& (*)(std::string_view name);

// Where particle effects find their styles (ParticleEffect::style()). The game installs its
// styles once at start; until then every effect gets a plain soft dot.
void SetParticleStyles(ParticleStyleSource source);
const ParticleStyle& ParticleStyleNamed(std::string_view name);

}  // namespace engine
