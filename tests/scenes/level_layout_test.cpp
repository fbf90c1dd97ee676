/*
 * Opens a level at several screen sizes and compares rectangles in screen pixels, to prove that
 * the board fits, stays clear of the controls and is not shrunk too far, and that the tutorial
 * texts have room of their own. The board's rectangle comes from projecting its corners through
 * the main camera, the controls' from their UI transforms. Each size is set before the scene
 * opens, and both kinds of rectangle are read from that same scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "scene_flow_fixture.h"

namespace glissade::testing {
namespace {

using engine::ScreenRect;
using engine::vec2;

// The drawing buffers of the phones players hold and of the desktop window, in pixels.
struct Screen {
    const char* what;
    glm::ivec2 pixels;
};
// The phone entries are the named size times its scale, rounded: 412 x 2.625 = 1081.5 gives 1082,
// and 915 x 2.625 = 2401.875 gives 2402.
constexpr std::array kScreens{
    Screen{"desktop 540x960", {540, 960}},     Screen{"360x640 @2", {720, 1280}},
    Screen{"390x844 @3", {1170, 2532}},        Screen{"412x915 @2.625", {1082, 2402}},
    Screen{"430x932 @3", {1290, 2796}},        Screen{"landscape 844x390 @3", {2532, 1170}},
    Screen{"desktop 1920x1080", {1920, 1080}},
};
constexpr std::array kControls{"UndoButton",  "HintButton", "ResetButton", "PauseButton",
                               "CoinDisplay", "LevelName",  "SwipeCounter"};

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x = 100 and one starting there are clear of each other.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class LevelLayoutTest : public SceneFlowTest {
protected:
    // The screen size is global and outlives the test, so it is put back for the tests that
    // follow.
    ~LevelLayoutTest() override { engine::SetScreenSize({540, 960}); }

    ScreenRect RectOf(engine::GameObject& object) {
        return engine::ScreenRectOf(*object.GetComponent<engine::RectTransform>());
    }
    ScreenRect RectOf(const char* name) { return RectOf(Find(name)); }

    // Where the board's outer cell edges land on the screen, the blocks' tops included.
    ScreenRect BoardOnScreen() {
        const engine::Camera& camera = *engine::Camera::main();
        // The rectangle starts inside out, so the first corner projected sets both min and max.
        // All eight corners are taken, as which of them lands outermost depends on the camera.
        ScreenRect rect{vec2(1e9f), vec2(-1e9f)};
        for (float x : {-6.0f, 6.0f})
            for (float z : {-8.5f, 8.5f})
                for (float y : {0.0f, 1.0f}) {
                    const vec2 at = vec2(camera.WorldToScreenPoint({x, y, z}));
                    rect.min = glm::min(rect.min, at);
                    rect.max = glm::max(rect.max, at);
                }
        return rect;
    }
};

TEST_F(LevelLayoutTest, TheWholeBoardShowsClearOfEveryControlOnEveryScreen) {
    for (const Screen& screen : kScreens) {
        engine::SetScreenSize(screen.pixels);
        Open(4);
        driver_.Frame(kFrame);
        const ScreenRect board = BoardOnScreen();
        const vec2 size = vec2(screen.pixels);
        EXPECT_GE(board.min.x, 0.0f) << screen.what;
        EXPECT_GE(board.min.y, 0.0f) << screen.what;
        EXPECT_LE(board.max.x, size.x) << screen.what;
        EXPECT_LE(board.max.y, size.y) << screen.what;
        for (const char* control : kControls)
            EXPECT_FALSE(Overlap(board, RectOf(control))) << control << " on " << screen.what;
        // Not a narrow column either: the board fills most of the width or of the height.
        EXPECT_GT(std::max(board.size().x / size.x, board.size().y / size.y), 0.8f) << screen.what;
    }
}

TEST_F(LevelLayoutTest, TheHintsStandBetweenUndoAndHint) {
    for (const Screen& screen : kScreens) {
        engine::SetScreenSize(screen.pixels);
        Open(4);
        engine::Transform& tutorial = Find("CoinTutorial").transform();
        for (const char* hint : {"SwipeHint", "CoinHint"}) {
            // The text itself is measured, not the hint that holds it. A missing hint gives null
            // here, so the assertion below can name it instead of the test crashing.
            engine::Transform* text =
                tutorial.Find(hint) ? tutorial.Find(hint)->Find("Text") : nullptr;
            ASSERT_NE(text, nullptr) << hint;
            const ScreenRect rect = RectOf(text->gameObject());
            EXPECT_FALSE(Overlap(rect, RectOf("UndoButton"))) << hint << " on " << screen.what;
            EXPECT_FALSE(Overlap(rect, RectOf("HintButton"))) << hint << " on " << screen.what;
            EXPECT_FALSE(Overlap(rect, BoardOnScreen())) << hint << " on " << screen.what;
        }
    }
}

}  // namespace
}  // namespace glissade::testing
