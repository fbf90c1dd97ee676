/*
 * Builds meshes by name through the mesh library and checks their raw vertices and indices, with
 * no window or renderer. One table of mesh names and palette slots drives the slot, winding and
 * cell-size tests, so a row added there is checked by all three. The block kind table and the
 * contact shadows have tests of their own.
 */
#include "art/mesh_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "art/mesh_names.h"
#include "art/sprite_names.h"
#include "common/block_kind.h"

namespace {

namespace meshes = glissade::meshes;

struct Expected {
    const char* name;
    // Compared as a whole set, so a missing slot fails the test as much as an extra one.
    std::set<int> slots;
};

// The palette slots each mesh is painted with.
const Expected kMeshes[] = {
    {meshes::kCube, {2, 3, 4}},         {meshes::kCubeShadow, {0}},
    {meshes::kGroundTile, {6, 7}},      {meshes::kWall, {0, 1}},
    {meshes::kStopper, {0, 1}},         {meshes::kDirectionChange, {0, 1}},
    {meshes::kOneTimePassOpen, {0, 1}}, {meshes::kOneTimePassClosed, {0, 1}},
    {meshes::kOneWayOpen, {0, 1}},      {meshes::kOneWayClosed, {0, 1}},
    {meshes::kCoin, {2, 3, 4}},         {meshes::kGoal, {0, 1}},
    {meshes::kGoalBeam, {1}},
};

TEST(MeshLibrary, EveryNamedMeshIsBuiltWithItsPaletteSlots) {
    for (const Expected& e : kMeshes) {
        const engine::MeshData mesh = glissade::BuildLibraryMesh(e.name);
        ASSERT_FALSE(mesh.empty()) << e.name;
        std::set<int> slots;
        for (const engine::MeshVertex& v : mesh.vertices)
            slots.insert(static_cast<int>(v.slot));
        EXPECT_EQ(slots, e.slots) << e.name;
        for (std::uint32_t index : mesh.indices)
            ASSERT_LT(index, mesh.vertices.size()) << e.name;
    }
    // An unknown name yields an empty mesh, which is why the emptiness checks here catch a
    // misspelt name.
    EXPECT_TRUE(glissade::BuildLibraryMesh("no such mesh").empty());
}

// The editor and the board draw every kind from its row of the kind table.
TEST(MeshLibrary, EveryBlockKindHasItsMeshAndItsEditorIcon) {
    for (const glissade::BlockKindInfo& kind : glissade::kBlockKinds) {
        SCOPED_TRACE(std::string(kind.name));
        // A kind may have no mesh, but its icon is still required to be in the shader order.
        if (!kind.mesh.empty()) {
            EXPECT_FALSE(glissade::BuildLibraryMesh(std::string(kind.mesh)).empty());
        }
        EXPECT_NE(std::ranges::find(glissade::sprites::kShaderOrder, kind.icon),
                  glissade::sprites::kShaderOrder.end());
    }
}

// A triangle wound against its normals is culled away and leaves a hole in the block.
TEST(MeshLibrary, TrianglesFaceTheWayTheirNormalsPoint) {
    for (const Expected& e : kMeshes) {
        const engine::MeshData mesh = glissade::BuildLibraryMesh(e.name);
        int against = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& c = mesh.vertices[mesh.indices[i + 2]];
            const engine::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // A triangle with almost no area has no usable direction, so its winding can't be
            // judged.
            if (glm::length(face) < 1e-7f) continue;
            // The three normals are summed because they may differ across a smooth face; a
            // negative dot product means the winding opposes them.
            if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) ++against;
        }
        EXPECT_EQ(against, 0) << e.name;
    }
}

TEST(MeshLibrary, BlocksStayInsideTheirCell) {
    for (const Expected& e : kMeshes) {
        if (std::string(e.name) == meshes::kCubeShadow) continue;
        for (const engine::MeshVertex& v : glissade::BuildLibraryMesh(e.name).vertices) {
            // A cell is one unit wide and centred on the origin, so x and z end at 0.5 either way.
            // Height is left unchecked.
            ASSERT_LE(std::abs(v.position.x), 0.5f) << e.name;
            ASSERT_LE(std::abs(v.position.z), 0.5f) << e.name;
        }
    }
}

TEST(MeshLibrary, StandingBlocksCastAShadowOnTheGroundAndTheGroundNone) {
    EXPECT_FALSE(glissade::BuildContactShadow(meshes::kWall).empty());
    EXPECT_TRUE(glissade::BuildContactShadow(meshes::kGroundTile).empty());
    EXPECT_TRUE(glissade::BuildContactShadow(meshes::kCube).empty());
    // The shadow lies flat at the cell's bottom: heights from -0.52 to -0.48 pass.
    for (const engine::MeshVertex& v :
         glissade::BuildContactShadow(meshes::kOneTimePassClosed).vertices)
        EXPECT_NEAR(v.position.y, -0.5f, 0.02f);
}

}  // namespace
