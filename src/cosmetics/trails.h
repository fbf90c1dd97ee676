#pragma once

#include <array>

#include "art/mesh_names.h"

namespace glissade {

// One of the game's trails: its display name (the name of its effect's object), its look and
// its price in the trail shop.
struct TrailLook {
    const char* name;
    const char* style;
    int price;
};

// Every trail holder holds these trails in this order, so a number means the same trail
// everywhere; trail 0 is the free one.
inline constexpr std::array<TrailLook, 6> kTrails{{
    {"Sparkle", particles::kSparkle, 0},
    {"Smoke", particles::kSmoke, 100},
    {"Flame", particles::kFlame, 100},
    {"Rainbow", particles::kRainbow, 150},
    {"Stars", particles::kStars, 150},
    {"Bubbles", particles::kBubbles, 200},
}};

}  // namespace glissade
