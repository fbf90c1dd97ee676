#pragma once

#include <string>

#include "platform/render/material.h"

namespace glissade {

// A palette: seven colours for the blocks, the cube and the ground, and a price.
struct ScriptableColorPalette {
    // The palette's identifier, distinct from its display name; also its ownership key.
    std::string name;
    std::string paletteName;
    int cost = 25;
    engine::Color cubeMain{1.0f};
    engine::Color cubeBorder{1.0f};
    engine::Color playerMain{1.0f};
    engine::Color playerBorder{1.0f};
    engine::Color playerAccent{1.0f};
    engine::Color groundMain{1.0f};
    engine::Color groundBorder{1.0f};
};

}  // namespace glissade
