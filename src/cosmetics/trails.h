#pragma once

#include <array>

#include "platform/render/mesh_names.h"

namespace glissade {

// One of the game's trails: its display name (the name of its effect's object) and its look.
struct TrailLook {
    const char* name;
    const char* style;
};

// Every trail holder holds these trails in this order, so a number means the same trail
// everywhere; trail 0 is the free one.
inline constexpr std::array<TrailLook, 6> kTrails{{
    {"Sparkle", engine::particles::kSparkle},
    {"Smoke", engine::particles::kSmoke},
    {"Flame", engine::particles::kFlame},
    {"Rainbow", engine::particles::kRainbow},
    {"Stars", engine::particles::kStars},
    {"Bubbles", engine::particles::kBubbles},
}};

}  // namespace glissade
