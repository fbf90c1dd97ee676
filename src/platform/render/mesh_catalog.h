#pragma once

#include <string_view>

#include "platform/render/mesh_data.h"

namespace engine {

// Builds a named mesh; empty for a name it does not know.
using MeshSource = MeshData (*)(std::string_view name);

// Where renderers find the meshes that MeshRenderer names, and the soft shadow each casts on
// the ground (empty for none). The game installs its library once at start; until then every
// name is unknown.
void SetMeshSources(MeshSource meshes, MeshSource contactShadows);
MeshData BuildNamedMesh(std::string_view name);
MeshData BuildNamedContactShadow(std::string_view name);

}  // namespace engine
