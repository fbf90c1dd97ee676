#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/slot_callbacks.h"
#include "common/drawn_tile.h"
#include "editor_fixture.h"
#include "platform/render/screen.h"

namespace glissade::testing {
namespace {

using engine::TouchPhase;

// A camera position and the cells pressed from it.
struct View {
    const char* name;
    // Where the camera is put, or nothing for where the editor starts it.
    std::optional<engine::vec3> camera;
    std::vector<int> cells;
};

// Corners (slot 0 is the top-left tile on screen, 11 the top-right, 192 and 203 the bottom
// ones), edges and the middle rows.
const std::vector<int> kWholeBoard = {0, 5, 11, 84, 95, 96, 101, 102, 107, 192, 198, 203};

const View kViews[] = {
    {"the start", std::nullopt, kWholeBoard},
    {"zoomed out", engine::vec3{0.0f, 28.0f, 3.0f}, kWholeBoard},
    {"zoomed in, top left", engine::vec3{6.0f, 8.0f, -6.0f}, {0, 1, 12}},
    {"zoomed in, top right", engine::vec3{-6.0f, 8.0f, -6.0f}, {10, 11, 23}},
    {"zoomed in, left edge", engine::vec3{6.0f, 8.0f, 0.0f}, {84, 96, 97}},
    {"zoomed in, middle", engine::vec3{0.0f, 8.0f, 0.0f}, {89, 101, 102, 114}},
    {"zoomed in, bottom left", engine::vec3{6.0f, 8.0f, 10.0f}, {180, 192, 193}},
    {"zoomed in, bottom right", engine::vec3{-6.0f, 8.0f, 10.0f}, {190, 191, 203}},
};

// The game's portrait window, a phone's tall screen in points and the same screen in its
// pixels at three to a point, and the phone and the window turned on their side.
const glm::ivec2 kScreens[] = {{540, 960}, {390, 844}, {1170, 2532}, {844, 390}, {960, 540}};

class TilePickingTest : public EditorTest {
protected:
    ~TilePickingTest() override { engine::SetScreenSize({540, 960}); }

    void Tap(engine::vec2 at) {
        Finger(at, TouchPhase::began);
        Finger(at, TouchPhase::ended);
        NoFingers();
    }
    void ClickAt(engine::vec2 at) {
        MouseDown(at);
        MouseUp();
    }

    // The cell is the one wall on the board, which is then emptied again.
    void ExpectOnlyWallAt(int cell) {
        EXPECT_EQ(Kind(cell), kWall);
        EXPECT_EQ(Spawn().SlotsHolding(kWall), 1);
        SlotCallbacks::ClearAll.Raise();
    }
};

// A click or a tap where a tile is drawn, on its centre or a quarter of a tile inside its
// edges, fills that tile and no other, with the camera high or low and at every screen size.
TEST_F(TilePickingTest, APressAnywhereOnATilesDrawnTopFillsThatTileAlone) {
    for (const glm::ivec2 screen : kScreens) {
        engine::SetScreenSize(screen);
        for (const View& view : kViews) {
            OpenEditor(std::string(kLevelCodeLength, '0'));
            if (view.camera) engine::Camera::main()->transform().setPosition(*view.camera);
            Click("Block Wall");
            for (const int cell : view.cells) {
                for (const engine::vec2 offset : kPointsOnATile) {
                    const engine::vec2 at =
                        DrawnTilePoint(*engine::Camera::main(), cell, screen, offset);
                    SCOPED_TRACE(::testing::Message()
                                 << screen.x << "x" << screen.y << ", " << view.name << ", cell "
                                 << cell << ", offset (" << offset.x << ", " << offset.y
                                 << "), pixel (" << at.x << ", " << at.y << ")");
                    EXPECT_STREQ(WhatHidesTheBoard(at, screen), nullptr);
                    ClickAt(at);
                    ExpectOnlyWallAt(cell);
                    Tap(at);
                    ExpectOnlyWallAt(cell);
                }
            }
        }
    }
}

}  // namespace
}  // namespace glissade::testing
