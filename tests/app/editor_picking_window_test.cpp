/*
 * Checks that the editor puts a block in the very cell whose drawn tile is pressed, at two
 * portrait screen sizes and three camera heights. Points are projected from a cell through the
 * current camera to drawable pixels, then sent as SDL events, and the result is read back from the
 * board's slots. Every check ends by clearing the board, so presses don't depend on one another.
 */
#include <SDL.h>

#include <string>
#include <vector>

#include "board/ground_slot.h"
#include "board/slot_board.h"
#include "board/slot_callbacks.h"
#include "common/drawn_tile.h"
#include "common/level_code_builder.h"
#include "common/scene_ids.h"
#include "editor/raycast_spawn.h"
#include "platform/render/camera.h"
#include "scenes/editor_scene.h"
#include "window_fixture.h"

namespace {

using glissade::testing::DrawnTilePoint;

// The editor in the real window at a screen size, pressed with SDL's mouse and touch events
// where the tiles are drawn.
class EditorPickingWindowTest : public GameWindowTest,
                                public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // GetParam is static and gtest sets the parameter before it builds the fixture, so the base
    // constructor can already read the size.
    EditorPickingWindowTest()
        : GameWindowTest([](glissade::AppOptions& options) { options.size = GetParam(); }) {}

    void SetUp() override {
        ASSERT_TRUE(app.Start());
        app.host().scenes().Register(glissade::kLevelEditorScene, "LevelEditor",
                                     glissade::BuildEditorScene);
        // The all-zero code must be stored before the scene loads.
        app.host().prefs().SetString("Seed", std::string(glissade::kLevelCodeLength, '0'));
        app.host().scenes().Load(glissade::kLevelEditorScene);
        Frames(3);
        Click("Block Wall");
    }

    glm::ivec2 Screen() { return app.window().drawableSize(); }

    // Each Finger call runs a frame, so press and release arrive in separate frames.
    void Tap(engine::vec2 pixel) {
        Finger(SDL_FINGERDOWN, pixel);
        Finger(SDL_FINGERUP, pixel);
    }
    // A touch-screen finger event at a screen position (drawable pixels, y up), then a frame.
    void Finger(Uint32 type, engine::vec2 pixel) {
        const engine::vec2 size(Screen());
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 1;
        // SDL wants finger positions as shares of the window with y down. On a 540x960 screen,
        // pixel (270, 720) becomes (0.5, 0.25).
        event.tfinger.x = pixel.x / size.x;
        event.tfinger.y = 1.0f - pixel.y / size.y;
        event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
        SDL_PushEvent(&event);
        Frames(1);
    }
    void ClickAt(engine::vec2 pixel) {
        Mouse(SDL_MOUSEMOTION, pixel);
        Mouse(SDL_MOUSEBUTTONDOWN, pixel);
        Mouse(SDL_MOUSEBUTTONUP, pixel);
    }
    void PressKey(SDL_Keycode key, int times) {
        for (int i = 0; i < times; ++i) {
            PushKey(app, SDL_KEYDOWN, key);
            Frames(1);
            PushKey(app, SDL_KEYUP, key);
            Frames(1);
        }
    }

    // Each cell, pressed on its drawn centre and a quarter of a tile inside its edges, by the
    // mouse and by a finger, is the one wall on the board.
    void ExpectEachPressFills(const std::vector<int>& cells) {
        auto& spawn = *engine::FindObjectOfType<glissade::RaycastSpawn>();
        for (const int cell : cells) {
            for (const engine::vec2 offset : glissade::testing::kPointsOnATile) {
                // Projected anew for each press, so the same cells can be tested at any zoom.
                const engine::vec2 at =
                    DrawnTilePoint(*engine::Camera::main(), cell, Screen(), offset);
                SCOPED_TRACE(::testing::Message() << "cell " << cell << ", offset (" << offset.x
                                                  << ", " << offset.y << ")");
                // A null result means nothing covers the point. A failure here leaves only this
                // helper; the calling test goes on.
                ASSERT_STREQ(glissade::testing::WhatHidesTheBoard(at, Screen()), nullptr);
                ClickAt(at);
                ExpectOnlyWallAt(spawn, cell);
                Tap(at);
                ExpectOnlyWallAt(spawn, cell);
            }
        }
    }
    // Both checks are non-fatal so that the clear always runs. Without it, the wall left by the
    // mouse would hide a finger tap that did nothing.
    static void ExpectOnlyWallAt(const glissade::RaycastSpawn& spawn, int cell) {
        EXPECT_EQ(spawn.board->slots[static_cast<std::size_t>(cell)]->holdingIndex,
                  glissade::testing::kWall);
        EXPECT_EQ(spawn.SlotsHolding(glissade::testing::kWall), 1);
        glissade::SlotCallbacks::ClearAll.Raise();
    }
};

TEST_P(EditorPickingWindowTest, PressesOnTheDrawnTilesFillThemAtTheStartAndZoomedOut) {
    // Rows hold 12 cells: 0 and 11 end row 0, 84 and 95 end row 7, 192 and 203 end row 16.
    const std::vector<int> cornersEdgesAndMiddle = {0, 5, 11, 84, 95, 101, 102, 192, 198, 203};
    ExpectEachPressFills(cornersEdgesAndMiddle);
    Screenshot("editor_picking_start.png");
    PressKey(SDLK_MINUS, 3);
    ASSERT_FLOAT_EQ(engine::Camera::main()->transform().position().y, 28.0f);
    ExpectEachPressFills(cornersEdgesAndMiddle);
}

TEST_P(EditorPickingWindowTest, PressesOnTheDrawnTilesFillThemZoomedIn) {
    PressKey(SDLK_PLUS, 7);
    ASSERT_FLOAT_EQ(engine::Camera::main()->transform().position().y, 9.0f);
    // Columns 5 and 6 of rows 7, 8 and 11, such as 137 = 11 * 12 + 5.
    ExpectEachPressFills({89, 90, 101, 102, 137, 138});
    Frames(2);
    Screenshot("editor_picking_zoomed_in.png");
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorPickingWindowTest,
                         ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{390, 844}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& screen) {
                             // gtest allows no punctuation in these names, hence "540x960".
                             return std::to_string(screen.param.x) + "x" +
                                    std::to_string(screen.param.y);
                         });

}  // namespace
