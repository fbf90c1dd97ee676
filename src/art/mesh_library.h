#pragma once

#include <string_view>

#include "platform/render/mesh_data.h"

namespace glissade {

// Builds the named mesh of the game's mesh library (mesh_names.h); empty for an unknown name.
engine::MeshData BuildLibraryMesh(std::string_view name);

// The soft shadow a library mesh casts on the ground under it, in the mesh's own axes (drawn
// dark with the glow look); empty for meshes that cast none.
engine::MeshData BuildContactShadow(std::string_view name);

}  // namespace glissade
