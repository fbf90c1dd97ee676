/*
 * Forwards lookups by name to two replaceable function pointers, which fall back to a source of
 * empty meshes so that a lookup never calls null.
 */
#include "platform/render/mesh_catalog.h"

namespace engine {

namespace {

MeshData NoMesh(std::string_view) {
    return {};
}

MeshSource meshSource = NoMesh;
MeshSource shadowSource = NoMesh;

}  // namespace

void SetMeshSources(MeshSource meshes, MeshSource contactShadows) {
    meshSource = meshes ? meshes : NoMesh;
    shadowSource = contactShadows ? contactShadows : NoMesh;
}

MeshData BuildNamedMesh(std::string_view name) {
    return meshSource(name);
}

MeshData BuildNamedContactShadow(std::string_view name) {
    return shadowSource(name);
}

}  // namespace engine
