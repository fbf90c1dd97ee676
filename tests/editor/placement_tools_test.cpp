#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "editor/block_selection.h"
#include "editor/custom_button.h"
#include "editor/level_editor_mode_buttons.h"
#include "editor_fixture.h"
#include "platform/ui/text.h"
#include "play/portal.h"
#include "play/swipe_events.h"

namespace glissade::testing {
namespace {

using Mode = LevelEditorModeButtons::mode;
using engine::TouchPhase;

// Row 5 of the board, clear of the menu: column c is slot 60 + c.
constexpr int kRow5 = 60;

class PlacementToolsTest : public EditorTest {
protected:
    void Choose(const char* blockButton) { Click(blockButton); }
    void Scroll(int slot, float amount = 1.0f) {
        input().SetMousePosition(PixelOf(slot));
        input().AddScroll(amount);
        Frame();
    }

    // The desktop camera controls, as the window feeds them: wheel notches of a tenth.
    void CtrlWheel(int notches) {
        // The sign of notches gives the direction and its size the number of frames. Ctrl is set
        // together with the scroll before every frame, since a wheel frame without Ctrl would turn
        // blocks instead of zooming.
        for (int i = 0; i < std::abs(notches); ++i) {
            input().AddScroll(notches > 0 ? 0.1f : -0.1f);
            input().SetControlHeld(true);
            Frame();
        }
        input().SetControlHeld(false);
    }
    // Each press gets a frame of its own, so 30 presses count as 30 steps and not as one.
    void Press(engine::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            input().PressKey(key);
            Frame();
        }
    }
    // Middle button held from one point to the other over a few frames, then let go.
    void MiddleDrag(engine::vec2 from, engine::vec2 to) {
        MouseDown(from, kMiddle);
        constexpr int kSteps = 4;
        for (int i = 1; i <= kSteps; ++i) {
            // The cast keeps the division from being done in whole numbers, which would give 0
            // until the last step. A drag from x = 200 to x = 290 passes 222.5, 245 and 267.5, and
            // ends exactly on 290.
            input().SetMousePosition(from + (to - from) * (static_cast<float>(i) / kSteps));
            Frame();
        }
        MouseUp(kMiddle);
    }
    void HoldArrows(float right, float up, float seconds) {
        input().SetAxis("Horizontal", right);
        input().SetAxis("Vertical", up);
        RunFor(seconds);
        // An axis keeps its value until it is set again, so without this the camera would go on
        // panning in later frames.
        input().SetAxis("Horizontal", 0.0f);
        input().SetAxis("Vertical", 0.0f);
    }
    static engine::vec3 CameraAt() { return engine::Camera::main()->transform().position(); }

    // Index of the middle mouse button; the tests below pass 1 for the right one.
    static constexpr int kMiddle = 2;
};

TEST_F(PlacementToolsTest, AFingerDraggedInPlaceModeFillsEverySlotItCrossesFromItsFirstMove) {
    OpenEditor();
    Choose("Block Wall");
    Finger(PixelOf(kRow5), TouchPhase::began);
    Finger(PixelOf(kRow5), TouchPhase::stationary);
    EXPECT_EQ(Kind(kRow5), kEmpty) << "a finger that rests does nothing yet";
    Finger(PixelOf(kRow5 + 1), TouchPhase::moved);
    Finger(PixelOf(kRow5 + 2), TouchPhase::moved);
    Finger(PixelOf(kRow5 + 3), TouchPhase::ended);
    // The slot where the finger came down stays empty: placing starts with the first move, and by
    // then the finger is over the next slot.
    EXPECT_EQ(Kind(kRow5), kEmpty);
    for (int slot = kRow5 + 1; slot <= kRow5 + 3; ++slot)
        EXPECT_EQ(Kind(slot), kWall) << slot;
}

TEST_F(PlacementToolsTest, ATapFillsTheSlotWhenTheFingerIsLifted) {
    OpenEditor();
    Choose("Block Coin");
    Finger(PixelOf(kRow5), TouchPhase::began);
    EXPECT_EQ(Kind(kRow5), kEmpty);
    // Without any move, the end of the touch is what places the block.
    Finger(PixelOf(kRow5), TouchPhase::ended);
    EXPECT_EQ(Kind(kRow5), kCoin);
}

TEST_F(PlacementToolsTest, RotateByTouchTurnsOncePerTouchAndReArmsOnlyOnRelease) {
    OpenEditor(CodeWith({{kRow5, kDirectionChange}, {kRow5 + 2, kWall}}));
    Click("RotateButton");
    ASSERT_EQ(Spawn().editMode, Mode::rotate);

    // Three entries for the same slot keep the finger moving over one block, which would give
    // several turns if each frame counted.
    FingerAcross({kRow5, kRow5, kRow5});
    EXPECT_EQ(Slot(kRow5).rotation, 1) << "one turn however long the finger moves";
    FingerAcross({kRow5});
    EXPECT_EQ(Slot(kRow5).rotation, 2) << "the lifted finger released the pointer";

    // Touching the wall first uses the touch up.
    FingerAcross({kRow5 + 2, kRow5 + 1, kRow5});
    EXPECT_EQ(Slot(kRow5).rotation, 2);
    EXPECT_EQ(Kind(kRow5 + 2), kWall);
}

TEST_F(PlacementToolsTest, OnlyAReleaseOfThePrimaryButtonReArmsTheRotateTool) {
    OpenEditor(CodeWith({{kRow5, kDirectionChange}}));
    Click("RotateButton");
    // Shows a moving finger for one frame and then clears the touches without an ended phase, so
    // the finger itself never reports a release.
    const auto touchMoving = [this] {
        input().SetTouches({{0, PixelOf(kRow5), {}, TouchPhase::moved}});
        Frame();
        input().SetTouches({});
    };
    input().SetMousePosition(PixelOf(kRow5));
    touchMoving();
    ASSERT_EQ(Slot(kRow5).rotation, 1);
    // A press off the board does not re-arm; its release does.
    MouseDown({270.0f, 955.0f});
    input().SetMousePosition(PixelOf(kRow5));
    touchMoving();
    EXPECT_EQ(Slot(kRow5).rotation, 1);
    // Only now is the tool armed again, and the same touch that did nothing before turns the block
    // from 1 to 2.
    MouseUp();
    touchMoving();
    EXPECT_EQ(Slot(kRow5).rotation, 2);
}

TEST_F(PlacementToolsTest, EachFrameOfTheWheelTurnsATurnableBlockWhateverTheTool) {
    OpenEditor(CodeWith({{kRow5, kOneWay}, {kRow5 + 1, kWall}}));
    ASSERT_EQ(Spawn().editMode, Mode::place);
    for (int frame = 0; frame < 3; ++frame)
        Scroll(kRow5);
    EXPECT_EQ(Slot(kRow5).rotation, 3);
    // The wheel turned back turns the other way.
    Scroll(kRow5, -1.0f);
    EXPECT_EQ(Slot(kRow5).rotation, 2);
    for (int frame = 0; frame < 3; ++frame)
        Scroll(kRow5, -1.0f);
    EXPECT_EQ(Slot(kRow5).rotation, 3);
    Scroll(kRow5 + 1);
    EXPECT_EQ(Slot(kRow5 + 1).rotation, 0) << "walls are not turned";
}

// The menu leaves its swipe detector alive, and the arrows and WASD pan the editor: neither
// keys nor painting drags may slide the cube into the coins and the goal, nor book a win.
TEST_F(PlacementToolsTest, InTheEditorKeysAndDragsLeaveTheCubeOnItsCell) {
    engine::CreateObject("SwipeDetector").AddComponent<SwipeEvents>();
    OpenEditor(OneSwipeLevel());
    const engine::vec3 cubeAt = Slot(kRow4).holding->transform().position();
    for (const auto& [right, up] :
         {std::pair{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}})
        HoldArrows(right, up, 0.3f);
    Choose("Block Wall");
    MouseDown(PixelOf(kRow5 + 2));
    for (int column = 3; column <= 8; ++column) {
        input().SetMousePosition(PixelOf(kRow5 + column));
        Frame();
    }
    MouseUp();
    FingerAcross({kRow5 + 24, kRow5 + 25, kRow5 + 26, kRow5 + 27});
    RunFor(3.0f);
    EXPECT_EQ(Kind(kRow5 + 8), kWall) << "the drag painted";
    ASSERT_EQ(Kind(kRow4), kCube);
    EXPECT_EQ(Slot(kRow4).holding->transform().position(), cubeAt);
    for (int column = 1; column <= 5; ++column)
        EXPECT_TRUE(Slot(kRow4 + column).holding->activeSelf()) << "coin " << column << " eaten";
    EXPECT_FALSE(host_.prefs().HasKey("CoinWallet"));
    EXPECT_FALSE(host_.prefs().HasKey("Level"));
}

// A click on the centre of a tile, as the player sees it, acts on that tile wherever the
// camera is, whether put there or brought there by the mouse and keys; the old pointer
// targets stood 1.4 tall, so the top rows filled the row below.
TEST_F(PlacementToolsTest, AClickOnATilesCentreActsOnThatTileAtEveryCameraPosition) {
    // Returns a function instead of moving the camera at once: the table is built before
    // OpenEditor() loads the scene, so the main camera has to be looked up when the case runs.
    const auto put = [](engine::vec3 camera) {
        return [camera] { engine::Camera::main()->transform().setPosition(camera); };
    };
    const struct {
        const char* camera;
        std::function<void()> reach;
    } cases[] = {
        {"the start", [] {}},
        {"low over the top rows", put({0.0f, 8.0f, -6.0f})},
        {"low over the bottom right corner", put({-6.0f, 12.0f, 10.0f})},
        {"high, panned the other way", put({6.0f, 28.0f, -6.0f})},
        {"Ctrl and the wheel in, dragged by the middle button",
         [this] {
             CtrlWheel(3);
             MiddleDrag({200.0f, 500.0f}, {290.0f, 420.0f});
         }},
        {"+ pressed, arrows held up and left",
         [this] {
             Press(engine::Key::plus, 3);
             HoldArrows(-1.0f, 1.0f, 0.4f);
         }},
        {"- pressed, arrows held down and right",
         [this] {
             Press(engine::Key::minus, 2);
             HoldArrows(1.0f, -1.0f, 0.5f);
         }},
    };
    // A spread of slots including the first and last of a row (0 and 11, 180 and 191), where an
    // offset between the picture and the pointer targets would show up as a neighbour being
    // filled.
    const int tiles[] = {0, 5, 11, 12, 17, 24, 30, 35, 96, 100, 154, 166, 178, 180, 190, 191, 203};
    for (const auto& c : cases) {
        OpenEditor(std::string(kLevelCodeLength, '0'));
        c.reach();
        Choose("Block Wall");
        int clicked = 0;
        for (int tile : tiles) {
            // Worked out after the camera has moved, because the pixel of a tile depends on where
            // the camera is.
            const engine::vec2 at = PixelOf(tile);
            // Only tiles on screen and above the editor's menu can be clicked.
            if (at.x < 0.0f || at.x > 540.0f || at.y < 280.0f || at.y > 880.0f) continue;
            SCOPED_TRACE(::testing::Message() << c.camera << ", tile " << tile);
            MouseDown(at);
            MouseUp();
            EXPECT_EQ(Kind(tile), kWall);
            // The other slots are checked too, since a click that fills the right tile and also a
            // neighbour would pass the check above.
            for (int other = 0; other < kSlotCount; ++other) {
                if (other != tile) {
                    EXPECT_EQ(Kind(other), kEmpty) << other;
                }
            }
            // Empties the tile again so that the next one starts from a bare board; otherwise the
            // check of the other slots would fail on this wall.
            Slot(tile).ClearSlot();
            ++clicked;
        }
        // Keeps a case from passing with nothing tested when the camera leaves too few of the
        // tiles in the clickable area.
        EXPECT_GE(clicked, 3) << c.camera;
    }
}

// The mouse and the keys move the camera as far as two fingers may and no further: from a few
// rows to the whole board, its centre over the board.
TEST_F(PlacementToolsTest, TheMouseAndKeysMoveTheCameraWithinTheTouchCamerasBounds) {
    const struct {
        const char* what;
        std::function<void()> move;
        int axis;
        float expected;
    } cases[] = {
        {"Ctrl and the wheel forward zoom in to the lowest height", [this] { CtrlWheel(40); }, 1,
         8.0f},
        {"Ctrl and the wheel back zoom out to the highest", [this] { CtrlWheel(-40); }, 1, 28.0f},
        {"+ zooms in", [this] { Press(engine::Key::plus, 30); }, 1, 8.0f},
        {"- zooms out", [this] { Press(engine::Key::minus, 30); }, 1, 28.0f},
        {"a middle drag to the right brings the left edge in",
         [this] {
             for (int i = 0; i < 6; ++i)
                 MiddleDrag({60.0f, 500.0f}, {480.0f, 500.0f});
         },
         0, 6.0f},
        {"a middle drag up brings the bottom in",
         [this] {
             for (int i = 0; i < 6; ++i)
                 MiddleDrag({270.0f, 300.0f}, {270.0f, 700.0f});
         },
         2, 10.0f},
        {"the right arrow held pans to the right edge", [this] { HoldArrows(1, 0, 3); }, 0, -6.0f},
        {"the up arrow held pans to the top", [this] { HoldArrows(0, 1, 3); }, 2, -6.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenEditor();
        const engine::vec3 start = CameraAt();
        c.move();
        const engine::vec3 end = CameraAt();
        EXPECT_FLOAT_EQ(end[c.axis], c.expected);
        // The two other axes must not change at all: a zoom does not pan, and a pan along one axis
        // does not drift along the other or change the height.
        for (int axis = 0; axis < 3; ++axis) {
            if (axis != c.axis) {
                EXPECT_FLOAT_EQ(end[axis], start[axis]) << axis;
            }
        }
    }
}

// A middle drag keeps the tile under the pointer: the board follows the hand.
TEST_F(PlacementToolsTest, AMiddleDragKeepsTheGrabbedTileUnderThePointer) {
    OpenEditor();
    const int tile = kRow5 + 3;
    const engine::vec2 from = PixelOf(tile);
    const engine::vec2 to = from + engine::vec2(-70.0f, 90.0f);
    MiddleDrag(from, to);
    // PixelOf() uses the camera as it is after the drag, so the tile's new place on screen should
    // match the point where the button was let go, to within a pixel.
    EXPECT_NEAR(PixelOf(tile).x, to.x, 1.0f);
    EXPECT_NEAR(PixelOf(tile).y, to.y, 1.0f);
    EXPECT_EQ(Kind(tile), kEmpty) << "the middle button runs no tool";
}

// Ctrl turns the wheel into a zoom; without it the wheel turns blocks and leaves the camera.
TEST_F(PlacementToolsTest, TheWheelZoomsOnlyWithCtrlAndTurnsOnlyWithout) {
    OpenEditor(CodeWith({{kRow5, kOneWay}}));
    const engine::vec3 start = CameraAt();
    Scroll(kRow5);
    EXPECT_EQ(Slot(kRow5).rotation, 1);
    EXPECT_EQ(CameraAt(), start);
    // The pointer rests on the one-way block, so the rotation would go past 1 if the wheel still
    // turned blocks while Ctrl is held.
    input().SetMousePosition(PixelOf(kRow5));
    CtrlWheel(2);
    EXPECT_EQ(Slot(kRow5).rotation, 1);
    EXPECT_LT(CameraAt().y, start.y);
}

// The editor shows each pass as play will find it at the start, and follows the edits: a
// pass facing a wall is closed, opens again once the wall is removed, and closes when turned
// at a pass that faces elsewhere.
TEST_F(PlacementToolsTest, APassLooksInTheEditorAsPlayWillHaveIt) {
    std::string code = CodeWith({{kRow5, kOneWay}, {kRow5 + 1, kWall}, {kRow5 + 12, kOneWay}});
    code[kSlotCount + kRow5] = '2';  // facing right, at the wall
    OpenEditor(code);
    const auto closed = [this](int slot) {
        const auto* pass = Slot(slot).holding->GetComponent<Portal>();
        EXPECT_NE(pass->activeMesh->activeSelf(), pass->inactiveMesh->activeSelf());
        return pass->inactiveMesh->activeSelf();
    };
    RunFor(0.5f);
    EXPECT_TRUE(closed(kRow5));
    EXPECT_FALSE(closed(kRow5 + 12));
    MouseDown(PixelOf(kRow5 + 1), 1);
    MouseUp(1);
    RunFor(0.1f);
    EXPECT_FALSE(closed(kRow5)) << "open again without the wall";
    // Turned to face down, at the pass below, which faces left.
    Scroll(kRow5);
    RunFor(0.1f);
    EXPECT_TRUE(closed(kRow5));
}

// The left button works the tool shown as pressed, as a finger does; it used to place
// whatever the tool, so Remove and Rotate replaced blocks instead. The right button removes.
TEST_F(PlacementToolsTest, TheLeftButtonWorksTheActiveToolAndTheRightOneRemoves) {
    const struct {
        const char* tool;
        int pass, coin;  // the two slots after a drag from the pass to the coin
        int rotation;    // of the pass, turned once per press
    } cases[] = {
        {"PlaceButton", kWall, kWall, 0},
        {"RemoveButton", kEmpty, kEmpty, 0},
        {"RotateButton", kOneWay, kCoin, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        OpenEditor(CodeWith({{kRow5, kCoin}, {kRow5 + 1, kOneWay}, {kRow5 + 3, kCoin}}));
        // Choosing the block comes before clicking the tool, because choosing switches the editor
        // to placing and would undo the tool.
        Choose("Block Wall");
        Click(c.tool);
        ASSERT_TRUE(engine::FindObject(c.tool)->GetComponent<CustomButton>()->pressedState);
        MouseDown(PixelOf(kRow5 + 1));
        // The button is still down when the pointer reaches the coin. Placing and removing
        // therefore act on both slots, while the rotate tool has used its one turn on the pass and
        // leaves the coin alone.
        input().SetMousePosition(PixelOf(kRow5));
        Frame();
        MouseUp();
        EXPECT_EQ(Kind(kRow5 + 1), c.pass);
        EXPECT_EQ(Kind(kRow5), c.coin) << "a held button works along the drag";
        // The rotation means something only where the pass is still there; the other two tools
        // have replaced or removed it.
        if (c.pass == kOneWay) {
            EXPECT_EQ(Slot(kRow5 + 1).rotation, c.rotation);
        }

        // The right button removes this coin in all three cases, whichever tool is shown as
        // pressed.
        MouseDown(PixelOf(kRow5 + 3), 1);
        MouseUp(1);
        EXPECT_EQ(Kind(kRow5 + 3), kEmpty);
    }
}

// The cube and the goal stay where they are and the coins stay five; the player is told why.
TEST_F(PlacementToolsTest, ASecondCubeOrGoalOrASixthCoinIsRefusedWithAMessage) {
    const struct {
        const char* block;
        std::vector<std::pair<int, int>> board;
        const char* message;
    } cases[] = {
        {"Block Cube", {{kRow4, kCube}}, "One cube only: remove it first"},
        {"Block Goal", {{kRow4, kGoal}}, "One goal only: remove it first"},
        {"Block Coin",
         {{kRow4, kCoin},
          {kRow4 + 1, kCoin},
          {kRow4 + 2, kCoin},
          {kRow4 + 3, kCoin},
          {kRow4 + 4, kCoin}},
         "Five coins at most"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        std::string code(kLevelCodeLength, '0');
        for (auto [slot, kind] : c.board)
            code[slot] = static_cast<char>('0' + kind);
        OpenEditor(code);
        // No message may be up before the click, so that the one found below must come from the
        // refused block.
        ASSERT_FALSE(engine::FindObject("EditorMessage"));
        Choose(c.block);
        MouseDown(PixelOf(kRow5 + 6));
        MouseUp();
        EXPECT_EQ(Kind(kRow5 + 6), kEmpty);
        for (auto [slot, kind] : c.board)
            EXPECT_EQ(Kind(slot), kind);
        engine::GameObject* message = engine::FindObject("EditorMessage");
        ASSERT_TRUE(message);
        EXPECT_EQ(
            message->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text,
            c.message);
    }
}

TEST_F(PlacementToolsTest, PlacingLeavesTheCubeAloneButRemovingTakesIt) {
    OpenEditor(CodeWith({{kRow5, kCube}}));
    // Kept so that the object itself can be compared later: a cube destroyed and built again would
    // have the same kind but could be a different object.
    engine::GameObject* cube = Slot(kRow5).holding.get();
    Choose("Block Wall");
    MouseDown(PixelOf(kRow5));
    MouseUp();
    EXPECT_EQ(Kind(kRow5), kCube);
    EXPECT_EQ(Slot(kRow5).holding.get(), cube);
    MouseDown(PixelOf(kRow5), 1);
    MouseUp(1);
    EXPECT_EQ(Kind(kRow5), kEmpty);
}

// Every slot holds the block; the board lies behind every button and window, more of it when
// zoomed in. A press on a button, Close or Cancel must leave the board as it was, whichever
// tool is chosen, or the tool acts on the block behind it.
TEST_F(PlacementToolsTest, RemoveAndRotateNeverActBehindAButtonOrAWindow) {
    host_.scenes().Register(kMainMenuScene, "MainMenu", [] {});
    const struct {
        const char* tool;
        int kind;
    } tools[] = {{"RemoveButton", kWall}, {"RotateButton", kDirectionChange}};
    const struct {
        const char* target;
        const char* opener;  // the window it is on, opened first
    } targets[] = {{"PlaceButton", nullptr},           {"RemoveButton", nullptr},
                   {"RotateButton", nullptr},          {"Block Wall", nullptr},
                   {"Block One way", nullptr},         {"ResetBoardButton", nullptr},
                   {"ConditionsButton", nullptr},      {"TestPlayButton", nullptr},
                   {"EditorMenuButton", nullptr},      {"CloseConditions", "ConditionsButton"},
                   {"CancelReset", "ResetBoardButton"}};
    for (const float height : {23.0f, 9.0f}) {
        for (const auto& tool : tools) {
            CodeBuilder filled;
            for (int slot = 0; slot < kSlotCount; ++slot)
                filled.Put(slot, tool.kind);
            const std::string board = filled.str();
            for (const auto& t : targets) {
                SCOPED_TRACE(::testing::Message()
                             << tool.tool << " at height " << height << ", then " << t.target);
                OpenEditor(board);
                engine::Transform& camera = engine::Camera::main()->transform();
                camera.setPosition({0.0f, height, camera.position().z});
                Click(tool.tool);
                if (t.opener) Click(t.opener);
                Click(t.target);
                Frame();
                if (host_.scenes().activeIndex() != kLevelEditorScene) {
                    EXPECT_EQ(host_.prefs().GetString("Seed", ""), board);
                    continue;
                }
                int changed = 0;
                for (int slot = 0; slot < kSlotCount; ++slot)
                    changed += Kind(slot) != tool.kind || Slot(slot).rotation != 0 ? 1 : 0;
                EXPECT_EQ(changed, 0);
            }
        }
    }
}

// A finger that starts on a button and slides onto the board, or one that slides off the
// board and is lifted on a button, leaves the board alone.
TEST_F(PlacementToolsTest, AFingerThatStartsOrEndsOnAButtonEditsNothingThere) {
    OpenEditor(CodeWith({{kRow5, kWall}, {kRow5 + 1, kWall}}));
    Click("RemoveButton");
    Finger(PixelOf("PlaceButton"), TouchPhase::began);
    Finger(PixelOf(kRow5), TouchPhase::moved);
    Finger(PixelOf(kRow5), TouchPhase::ended);
    NoFingers();
    EXPECT_EQ(Kind(kRow5), kWall) << "started on a button";
    Finger(PixelOf(kRow5 + 2), TouchPhase::began);
    Finger(PixelOf("RotateButton"), TouchPhase::moved);
    Finger(PixelOf("RotateButton"), TouchPhase::ended);
    NoFingers();
    EXPECT_EQ(Spawn().editMode, Mode::remove) << "a drag onto a button does not press it";
    Finger(PixelOf(kRow5 + 1), TouchPhase::began);
    Finger(PixelOf(kRow5 + 1), TouchPhase::ended);
    NoFingers();
    EXPECT_EQ(Kind(kRow5 + 1), kEmpty) << "a tap on the board still removes";
}

TEST_F(PlacementToolsTest, TheMenuAndItsButtonsGuardTheBoardWhileThePointerIsOverThem) {
    OpenEditor();
    // No button is pressed here: having the pointer over an element is enough to set menuClicked,
    // and moving it back over the board clears it.
    for (const char* element : {"EditorMenu", "Block Wall", "PlaceButton", "TestPlayButton"}) {
        input().SetMousePosition(PixelOf(element));
        Frame();
        EXPECT_TRUE(Spawn().menuClicked) << element;
    }
    input().SetMousePosition(PixelOf(kRow5));
    Frame();
    EXPECT_FALSE(Spawn().menuClicked);
}

TEST_F(PlacementToolsTest, TwoFingersBlockEditsUntilThreeTenthsOfASecondAfterBothAreLifted) {
    OpenEditor();
    Choose("Block Wall");
    // Two fingers are the camera gesture, so neither of them may paint on the board.
    Fingers(PixelOf(kRow5), PixelOf(kRow5 + 6), TouchPhase::moved);
    // Lifting one of the two fingers does not end the block.
    Finger(PixelOf(kRow5 + 1), TouchPhase::moved);
    EXPECT_EQ(Kind(kRow5 + 1), kEmpty);
    NoFingers();
    // The 0.3 s count from the moment no finger is left. This stroke comes shortly after 0.25 s
    // and is ignored; after another 0.1 s the wait is over and the next stroke paints.
    RunFor(0.25f);
    FingerAcross({kRow5 + 2, kRow5 + 3});
    EXPECT_EQ(Kind(kRow5 + 3), kEmpty) << "still within 0.3 s of the lift";
    RunFor(0.1f);
    // The slot checked is the second of the stroke, since a dragging finger does not fill the one
    // it starts on.
    FingerAcross({kRow5 + 4, kRow5 + 5});
    EXPECT_EQ(Kind(kRow5 + 5), kWall);
}

TEST_F(PlacementToolsTest, ConfirmingTheResetEmptiesTheBoardAndTheStoredLevelComesBack) {
    const std::string seed = CodeWith({{kRow5, kCube}, {kRow5 + 2, kGoal}, {kRow5 + 4, kWall}});
    OpenEditor(seed);
    // Leaves the place tool first, so that the return to placing after the reset can be seen.
    Click("RemoveButton");
    Click("ResetBoardButton");
    ASSERT_TRUE(engine::FindObject("ResetConfirmWindow"));
    Click("ConfirmReset");
    for (int slot = 0; slot < kSlotCount; ++slot)
        ASSERT_EQ(Kind(slot), kEmpty) << slot;
    EXPECT_EQ(Spawn().editMode, Mode::place);
    EXPECT_FALSE(engine::FindObject("ResetConfirmWindow"));
    // The reset clears the board only. The stored level is untouched, which is why opening the
    // editor again brings the blocks back.
    EXPECT_EQ(host_.prefs().GetString("Seed", ""), seed);

    OpenEditor();
    EXPECT_EQ(Kind(kRow5), kCube);
    EXPECT_EQ(Kind(kRow5 + 4), kWall);
}

TEST_F(PlacementToolsTest, CancellingTheResetKeepsTheBoardAndPlacesNothingUnderTheWindow) {
    const std::string seed = CodeWith({{kRow5, kCube}});
    OpenEditor(seed);
    // With a wall chosen, a click that went through the window would leave a wall behind; the
    // level has none of its own, so a single one is enough to fail.
    Choose("Block Wall");
    Click("ResetBoardButton");
    Click("CancelReset");
    EXPECT_FALSE(engine::FindObject("ResetConfirmWindow"));
    EXPECT_EQ(Kind(kRow5), kCube);
    for (int slot = 0; slot < kSlotCount; ++slot)
        ASSERT_NE(Kind(slot), kWall) << slot;
    EXPECT_FALSE(Spawn().menuClicked) << "the closed window no longer guards the board";
}

// Covers how the tool and block buttons look. Both helpers find their object by name and read
// through the result at once, so a misspelt name crashes the test instead of failing a check.
class ToolButtonsTest : public EditorTest {
protected:
    static CustomButton& Look(const char* name) {
        return *engine::FindObject(name)->GetComponent<CustomButton>();
    }
    static engine::Text& BlockLabel(const char* button) {
        return *engine::FindObject(button)
                    ->transform()
                    .Find("Label")
                    ->gameObject()
                    .GetComponent<engine::Text>();
    }
};

TEST_F(ToolButtonsTest, TheButtonsAlwaysShowTheActiveTool) {
    OpenEditor();
    EXPECT_TRUE(Look("PlaceButton").pressedState);
    EXPECT_EQ(Look("PlaceButton").button->sprite, Look("PlaceButton").pressed);
    Click("RemoveButton");
    EXPECT_EQ(Spawn().editMode, Mode::remove);
    EXPECT_FALSE(Look("PlaceButton").pressedState);
    EXPECT_EQ(Look("PlaceButton").button->color, Look("PlaceButton").originalColor);
    EXPECT_TRUE(Look("RemoveButton").pressedState);

    // Changed by other code, the tool still shows.
    Spawn().editMode = Mode::rotate;
    Frame();
    EXPECT_TRUE(Look("RotateButton").pressedState);
    EXPECT_FALSE(Look("RemoveButton").pressedState);
    // A pressed button also shifts its label by labelDropOffset from its resting place.
    const CustomButton& rotate = Look("RotateButton");
    EXPECT_FLOAT_EQ(rotate.label->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                    rotate.labelPosition.y + rotate.labelDropOffset);
}

TEST_F(ToolButtonsTest, ChoosingABlockHighlightsItsNameAndSwitchesToPlacing) {
    OpenEditor();
    // Starts from the remove tool, so that choosing a block has a mode to change.
    Click("RemoveButton");
    Click("Block Goal");
    EXPECT_EQ(BlockSelection::currentSelection.get(), BlockKind::goal);
    EXPECT_EQ(Spawn().editMode, Mode::place);
    EXPECT_NE(BlockLabel("Block Goal").color, engine::Color(1.0f));
    Click("Block Coin");
    EXPECT_EQ(BlockLabel("Block Goal").color, engine::Color(1.0f));

    // Loaded again, the editor shows no choice but keeps it.
    OpenEditor();
    EXPECT_EQ(BlockLabel("Block Coin").color, engine::Color(1.0f));
    // Nothing was chosen since the reload, so the coin placed here comes from the selection made
    // before it.
    MouseDown(PixelOf(kRow5));
    MouseUp();
    EXPECT_EQ(Kind(kRow5), kCoin);
}

// Uses no fixture and builds its own host in each round, so nothing carries over from the good
// code to the broken one. The only difference is an 'x' among the kinds: the good code ends in the
// place mode, while the broken one leaves the mode at none.
TEST(PointerToolStartTest, AStoredLevelThatFailsToDecodeLeavesTheToolUnset) {
    for (const bool broken : {false, true}) {
        engine::Host host;
        engine::HeadlessDriver driver(host);
        engine::LogCapture log;
        host.scenes().Register(0, "Board", [] { BuildBoardScene({}); });
        std::string code = CodeWith({{3, kWall}});
        if (broken) code[10] = 'x';
        host.prefs().SetString("Seed", code);
        host.LoadSceneNow(0);
        driver.Frame();
        EXPECT_EQ(engine::FindObjectOfType<RaycastSpawn>()->editMode,
                  broken ? Mode::none : Mode::place);
    }
}

}  // namespace
}  // namespace glissade::testing
