#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace engine {

// One vertex of the mesh library. The slot names the palette colour "_ColorN" it is painted
// with; uv carries what the glow shader fades by (x: across, y: along).
struct MeshVertex {
    vec3 position{0.0f};
    vec3 normal{0.0f, 1.0f, 0.0f};
    vec2 uv{1.0f};
    float slot = 0.0f;
};

// Triangles in the game's axes, wound counter-clockwise seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    bool empty() const { return indices.empty(); }
};

}  // namespace engine
