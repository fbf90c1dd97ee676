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

// The style of the given name (mesh_names.h); an unknown name gets the sparkle.
const ParticleStyle& ParticleStyleNamed(std::string_view name);

}  // namespace engine
