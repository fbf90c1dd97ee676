#pragma once

#include "platform/render/material.h"

namespace glissade {

// The two materials the board and the cube are drawn with. Each is one object for the whole
// run, so a palette change shows at once on everything in every scene.
struct SharedMaterials {
    // Blocks and ground, on the palette shader.
    static engine::MaterialPtr Blocks();
    // The cube, on the dissolve shader.
    static engine::MaterialPtr Player();
};

}  // namespace glissade
