/*
 * Follows palette colours into the shared block and player materials and back out. Creating a
 * GameManager paints both materials from its palette, SetColorPalette paints them again after a
 * change, and PaletteSaver reads the block material into another palette. Materials and the
 * current palette are shared for the life of one Host, so a new Host starts from the defaults.
 */
#include <gtest/gtest.h>

#include "cosmetics/palette_saver.h"
#include "cosmetics/palettes.h"
#include "cosmetics/shared_materials.h"
#include "platform/host/host.h"
#include "play/game_manager.h"

namespace glissade {
namespace {

// Red rises from 0.1 to 0.7 with a different value for each colour, so two swapped fields cannot
// pass as equal.
ScriptableColorPalette DistinctPalette() {
    return {.name = "Test",
            .paletteName = "Test",
            .cubeMain = {0.1f, 0, 0, 1},
            .cubeBorder = {0.2f, 0, 0, 1},
            .playerMain = {0.3f, 0, 0, 1},
            .playerBorder = {0.4f, 0, 0, 1},
            .playerAccent = {0.5f, 0, 0, 1},
            .groundMain = {0.6f, 0, 0, 1},
            .groundBorder = {0.7f, 0, 0, 1}};
}

class PaletteTest : public ::testing::Test {
protected:
    // The manager paints as it is created, so its materials and palette are assigned before
    // EndBuild; callers read the materials straight afterwards without a frame. It keeps a pointer
    // to the palette, so a later change to the caller's object is what SetColorPalette applies.
    GameManager& Manager(ScriptableColorPalette& palette) {
        engine::GameObject& object = engine::CreateObject("GameManager");
        host_.BeginBuild();
        auto& manager = object.AddComponent<GameManager>();
        manager.blocks = SharedMaterials::Blocks();
        manager.player = SharedMaterials::Player();
        manager.palette = &palette;
        host_.EndBuild();
        return manager;
    }
    engine::Host host_;
};

TEST_F(PaletteTest, TheGameManagerPaintsBothMaterialsWhenCreated) {
    ScriptableColorPalette palette = DistinctPalette();
    // No palette field belongs to _Color5. A colour put there beforehand shows that painting
    // leaves the slot alone.
    SharedMaterials::Blocks()->SetColor("_Color5", {0.9f, 0.9f, 0.9f, 1});
    Manager(palette);
    const engine::Material& blocks = *SharedMaterials::Blocks();
    const engine::Material& player = *SharedMaterials::Player();
    // The ground pair runs the other way from the others: its border is _Color6 and its main
    // colour _Color7.
    const std::pair<const char*, engine::Color> expectedBlocks[] = {
        {"_Color0", palette.cubeMain},     {"_Color1", palette.cubeBorder},
        {"_Color2", palette.playerMain},   {"_Color3", palette.playerBorder},
        {"_Color4", palette.playerAccent}, {"_Color5", {0.9f, 0.9f, 0.9f, 1}},
        {"_Color6", palette.groundBorder}, {"_Color7", palette.groundMain}};
    for (const auto& [name, colour] : expectedBlocks)
        EXPECT_EQ(blocks.GetColor(name), colour) << name;
    // The player material has just the cube's three colours, under the same slot names as in the
    // block material.
    EXPECT_EQ(player.colors().size(), 3u);
    EXPECT_EQ(player.GetColor("_Color2"), palette.playerMain);
    EXPECT_EQ(player.GetColor("_Color3"), palette.playerBorder);
    EXPECT_EQ(player.GetColor("_Color4"), palette.playerAccent);
}

TEST_F(PaletteTest, AChangedPaletteShowsOnceAppliedAndTwiceChangesNothing) {
    ScriptableColorPalette palette = DistinctPalette();
    GameManager& manager = Manager(palette);
    palette.groundMain = {0, 1, 0, 1};
    manager.SetColorPalette();
    // Declared with plain auto, this is a copy, so the second call cannot change what it is
    // compared with.
    const auto once = SharedMaterials::Blocks()->colors();
    manager.SetColorPalette();
    EXPECT_EQ(SharedMaterials::Blocks()->colors(), once);
    EXPECT_EQ(once.at("_Color7"), engine::Color(0, 1, 0, 1));
}

TEST_F(PaletteTest, TheSaverReadsTheColoursBackIntoAPalette) {
    ScriptableColorPalette painted = DistinctPalette();
    Manager(painted);
    // Starts with other colours, so a field the saver skipped would keep its standard colour
    // instead of the painted one.
    ScriptableColorPalette captured = StandardPalette();
    auto& saver = engine::CreateObject("Saver").AddComponent<PaletteSaver>();
    saver.blocks = SharedMaterials::Blocks();
    saver.palette = &captured;
    saver.SaveValues();
    for (auto field : {&ScriptableColorPalette::cubeMain, &ScriptableColorPalette::cubeBorder,
                       &ScriptableColorPalette::playerMain, &ScriptableColorPalette::playerBorder,
                       &ScriptableColorPalette::playerAccent, &ScriptableColorPalette::groundMain,
                       &ScriptableColorPalette::groundBorder}) {
        EXPECT_EQ(captured.*field, painted.*field);
    }
    // The saver overwrites colours only: the name stays "Standard" and does not become "Test".
    EXPECT_EQ(captured.paletteName, "Standard");
}

TEST(SharedMaterialsRun, MaterialsAreSharedWithinARunAndFreshInTheNext) {
    // Lives outside the first host's block so that it can be compared with the next run's
    // material.
    engine::MaterialPtr first;
    {
        engine::Host host;
        first = SharedMaterials::Blocks();
        EXPECT_EQ(SharedMaterials::Blocks(), first);
        // Marks the first run's palette; the next run must be back at the standard cost.
        CurrentPalette().cost = 99;
    }
    engine::Host host;
    EXPECT_NE(SharedMaterials::Blocks(), first);
    EXPECT_EQ(CurrentPalette().cost, StandardPalette().cost);
}

}  // namespace
}  // namespace glissade
