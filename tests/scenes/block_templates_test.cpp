/*
 * Builds the block templates into a bare host and checks the parts that play relies on: renderers
 * and materials, the cube's wiring, and which blocks a ray can hit. Make places an unturned copy
 * at the origin, and the tests then read its components or move it into a ray's path.
 */
#include "scenes/block_templates.h"

#include <gtest/gtest.h>

#include "art/mesh_names.h"
#include "cosmetics/shared_materials.h"
#include "platform/host/host.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_names.h"
#include "play/player_movement.h"
#include "play/trail_preview.h"

namespace glissade {
namespace {

class BlockTemplatesTest : public ::testing::Test {
protected:
    engine::GameObject& Make(const engine::Template& block) {
        return engine::Instantiate(block, engine::vec3(0.0f), engine::kIdentity);
    }
    engine::Host host_;
};

// What later play depends on: the cube's second renderer is its body, and the body and the
// goal's first renderer can be painted one object at a time.
TEST_F(BlockTemplatesTest, TheCubeAndTheGoalDrawWithMaterialsOfTheirOwn) {
    engine::GameObject& cube = Make(Blocks().cube);
    const auto renderers = cube.GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[0]->mesh(), glissade::meshes::kCubeShadow);
    EXPECT_EQ(renderers[1]->mesh(), glissade::meshes::kCube);
    EXPECT_EQ(renderers[1]->material().shader(), engine::shaders::kDissolve);
    EXPECT_NE(renderers[1]->sharedMaterial(), SharedMaterials::Player());
    // Two cubes must not share the body's material either, or painting one would recolour the
    // other.
    EXPECT_NE(renderers[1]->sharedMaterial(),
              Make(Blocks().cube).GetComponents<engine::MeshRenderer>()[1]->sharedMaterial());

    engine::GameObject& goal = Make(Blocks().goal);
    const auto goalRenderers = goal.GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_FALSE(goalRenderers.empty());
    EXPECT_NE(goalRenderers[0]->sharedMaterial(), SharedMaterials::Blocks());
}

TEST_F(BlockTemplatesTest, TheCubeIsReadyToSlide) {
    engine::GameObject& cube = Make(Blocks().cube);
    EXPECT_EQ(cube.name(), "Player");
    EXPECT_TRUE(cube.CompareTag("Player"));
    auto* movement = cube.GetComponent<PlayerMovement>();
    ASSERT_NE(movement, nullptr);
    EXPECT_EQ(movement->rb, cube.GetComponent<engine::Rigidbody>());
    EXPECT_EQ(movement->trails->trailList.size(), 6u);
    // ~4 clears bit 2 and leaves the other bits set, so the look-ahead skips layer 2 alone.
    EXPECT_EQ(movement->layerMask, ~4);
    EXPECT_EQ(movement->dirLeft, engine::vec3(5.0f, 0.0f, 0.0f));
    // Make asks for height 0, so the 0.7 comes from the template itself.
    EXPECT_FLOAT_EQ(cube.transform().position().y, 0.7f);
}

// The cube's look-ahead sees layer 0 only where a block is solid for it.
TEST_F(BlockTemplatesTest, TriggerVolumesAreHiddenFromTheLookAheadAndWallsAreNot) {
    const std::pair<const engine::Template*, bool> cases[] = {
        {&Blocks().wall, true},   {&Blocks().stopper, false}, {&Blocks().directionChange, false},
        {&Blocks().coin, false},  {&Blocks().goal, false},    {&Blocks().oneTimePass, false},
        {&Blocks().oneWay, false}};
    for (const auto& [block, seen] : cases) {
        engine::GameObject& object = Make(*block);
        object.transform().setPosition({0.0f, object.transform().position().y, 3.0f});
        // The ray starts at z 1.5 and is 1 long, so it ends at 2.5, half a unit short of the
        // block's centre at 3. The mask has the same bits as the cube's own.
        const bool hit = host_.physics().Raycast({0.0f, 0.5f, 1.5f}, {0, 0, 1}, 1.0f, ~4u);
        EXPECT_EQ(hit, seen) << block->name;
        engine::Destroy(object);
        // The frame lets the destruction take effect; a wall left standing would stop the rays
        // meant for the blocks after it.
        host_.RunFrame(0.02f);
    }
}

}  // namespace
}  // namespace glissade
