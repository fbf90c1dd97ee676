#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editor/block_selection.h"
#include "editor/record_movement.h"
#include "editor_fixture.h"
#include "menus/board_drop_in.h"
#include "menus/menu_pause.h"
#include "platform/render/screen.h"
#include "platform/ui/text.h"
#include "play/goal.h"
#include "play/swipe_events.h"

namespace glissade::testing {
namespace {

class TestPlayTest : public EditorTest {
protected:
    static constexpr float kPlayFrame = 0.02f;

    // Opens the test play and waits for its blocks to drop in and the cube to be let go.
    void StartTestPlay(const std::string& seed) {
        host_.prefs().SetString("Seed", seed);
        host_.LoadSceneNow(kTestPlayScene);
        Frame(kPlayFrame);
        ASSERT_TRUE(driver_.RunUntil([] { return !BoardDropping(); }, 5.0f, kPlayFrame));
    }
    // Holds a key (its axis) for some frames, then lets it go and waits for the cube to rest.
    void HoldKey(const char* axis, float value, int frames) {
        input().SetAxis(axis, value);
        for (int frame = 0; frame < frames; ++frame)
            Frame(kPlayFrame);
        input().SetAxis(axis, 0.0f);
        RunFor(1.5f);
    }

    // A 50-pixel drag of the primary pointer; the swipe is raised in its second frame.
    void Swipe(engine::vec2 delta) { driver_.Drag({270.0f, 600.0f}, delta, 1, kPlayFrame); }
    void SwipeRight() { Swipe({50.0f, 0.0f}); }
    void SwipeLeft() { Swipe({-50.0f, 0.0f}); }
    void SwipeUp() { Swipe({0.0f, 50.0f}); }
    void SwipeDown() { Swipe({0.0f, -50.0f}); }

    static RecordMovement& Recorder() { return *engine::FindObjectOfType<RecordMovement>(); }
};

// The cube in column 0 with walls above, below and to its right: only a swipe left moves it.
std::string BoxedCube() {
    return CodeWith({{kRow4, kCube}, {kRow4 + 1, kWall}, {kRow4 - 12, kWall}, {kRow4 + 12, kWall}});
}

TEST(SwipeTokenTest, EachDirectionHasItsTokenAndNoneHasNone) {
    EXPECT_EQ(SwipeToken(Direction::up), "u,");
    EXPECT_EQ(SwipeToken(Direction::down), "d,");
    EXPECT_EQ(SwipeToken(Direction::left), "l,");
    EXPECT_EQ(SwipeToken(Direction::right), "r,");
    EXPECT_EQ(SwipeToken(Direction::none), "");
    EXPECT_EQ(SwipeToken(static_cast<Direction>(9)), "");
}

// One token per move the cube starts: swipes into walls, keys held for many frames and keys
// pressed while paused would otherwise give a recording that does not replay.
TEST_F(TestPlayTest, OnlyMovesTheCubeStartsAreRecorded) {
    StartTestPlay(BoxedCube());
    EXPECT_EQ(Recorder().movements, "");
    SwipeRight();
    SwipeUp();
    SwipeDown();
    HoldKey("Horizontal", 1.0f, 1);  // right, into the wall
    EXPECT_EQ(Recorder().movements, "");
    EXPECT_EQ(engine::FindWithTag("Player")->transform().position().x, SlotCentre(kRow4).x);
    SwipeLeft();
    Frame(kPlayFrame);
    EXPECT_EQ(Recorder().movements, "l,");
}

TEST_F(TestPlayTest, NothingIsRecordedWhileThePauseMenuIsOpen) {
    StartTestPlay(BoxedCube());
    MenuPause& pause = *engine::FindObject("PauseButton")->GetComponent<MenuPause>();
    pause.OpenPanel();
    SwipeLeft();
    HoldKey("Horizontal", 1.0f, 10);
    EXPECT_EQ(Recorder().movements, "");
    pause.OpenPanel();
    SwipeLeft();
    Frame(kPlayFrame);
    EXPECT_EQ(Recorder().movements, "l,");
}

// 0.8 s after the scene loads at any frame rate, though the drop-in lasts longer at a low one.
TEST_F(TestPlayTest, TheScreenshotIsTakenAtEightTenthsOfASecondAtAnyFrameRate) {
    engine::SetScreenSize({540, 960});
    for (const float frame : {1.0f / 144.0f, 1.0f / 60.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(frame);
        host_.prefs().SetString("Seed", BoxedCube());
        host_.LoadSceneNow(kTestPlayScene);
        const float loaded = host_.clock().time();
        driver_.RunUntil([] { return Recorder().screenshot.has_value(); }, 2.0f, frame);
        ASSERT_TRUE(Recorder().screenshot);
        // The recorder starts with the first frame, and the wait ends within a frame.
        EXPECT_NEAR(host_.clock().time() - loaded, 0.8f, 2.0f * frame + 0.001f);
        EXPECT_EQ(Recorder().screenshot->width, 540);
        EXPECT_EQ(Recorder().screenshot->height, 960);
    }
    EXPECT_EQ(log_.Count("took a screenshot!"), 3);
    Recorder().DestroyTexture();
    EXPECT_FALSE(Recorder().screenshot);
}

TEST_F(TestPlayTest, FallingOffStartsAnEmptyRecordingAndANewScreenshot) {
    StartTestPlay(BoxedCube());
    SwipeLeft();
    Frame(kPlayFrame);
    ASSERT_EQ(Recorder().movements, "l,");
    RunFor(2.2f);
    EXPECT_EQ(Recorder().movements, "");
    RunFor(2.5f);
    EXPECT_TRUE(Recorder().screenshot);
    EXPECT_EQ(log_.Count("took a screenshot!"), 2);
}

// A board without the cube or the goal could never be played to its end: the editor stays,
// says what is missing and keeps the stored level.
TEST_F(TestPlayTest, TheTestPlayButtonRefusesABoardWithoutTheCubeOrTheGoal) {
    const struct {
        std::string board;
        const char* message;
    } cases[] = {
        {CodeWith({{kRow4, kWall}}), "Test play needs a cube"},
        {CodeWith({{kRow4 + 2, kGoal}}), "Test play needs a cube"},
        {CodeWith({{kRow4, kCube}, {kRow4 + 2, kCoin}}), "Test play needs a goal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        OpenEditor(c.board);
        Click("TestPlayButton");
        Frame();
        EXPECT_EQ(host_.scenes().activeIndex(), kLevelEditorScene);
        EXPECT_EQ(host_.prefs().GetString("Seed", ""), c.board);
        ASSERT_TRUE(engine::FindObject("EditorMessage"));
        EXPECT_EQ(engine::FindObject("EditorMessage")
                      ->transform()
                      .Find("Text")
                      ->gameObject()
                      .GetComponent<engine::Text>()
                      ->text,
                  c.message);
    }
}

TEST_F(TestPlayTest, ALevelIsBuiltTestPlayedLostWonAndFoundAgainInTheEditor) {
    OpenEditor();
    const auto paint = [this](const char* block, int slot) {
        Click(block);
        MouseDown(PixelOf(slot));
        MouseUp();
    };
    paint("Block Cube", kRow4);
    for (int column = 1; column <= 5; ++column)
        paint("Block Coin", kRow4 + column);
    paint("Block Goal", kRow4 + 6);
    paint("Block Wall", kRow4 + 7);
    Click("TestPlayButton");
    const std::string seed = host_.prefs().GetString("Seed", "");
    EXPECT_EQ(seed, OneSwipeLevel());
    RunFor(0.2f);

    SwipeLeft();
    RunFor(2.5f);
    EXPECT_EQ(Recorder().movements, "") << "the fall restarted the level";
    SwipeRight();
    // The slide, then the end-of-level delay before the victory panel.
    RunFor(4.0f);
    EXPECT_TRUE(engine::FindObjectOfType<Goal>()->triggered);
    EXPECT_EQ(Recorder().movements, "r,");
    Click("BackToEditorButton");
    Frame();
    EXPECT_EQ(host_.scenes().activeIndex(), kLevelEditorScene);
    EXPECT_EQ(Kind(kRow4), kCube);
    EXPECT_EQ(Kind(kRow4 + 5), kCoin);
    EXPECT_EQ(Kind(kRow4 + 6), kGoal);
}

}  // namespace
}  // namespace glissade::testing
