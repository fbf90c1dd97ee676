#include <gtest/gtest.h>

#include "editor/block_selection.h"
#include "editor/custom_button.h"
#include "editor/level_editor_mode_buttons.h"
#include "editor_fixture.h"
#include "platform/ui/text.h"

namespace glissade::testing {
namespace {

using Mode = LevelEditorModeButtons::mode;
using engine::TouchPhase;

// Row 5 of the board, clear of the menu: column c is slot 60 + c.
constexpr int kRow5 = 60;

class PlacementToolsTest : public EditorTest {
protected:
    void Choose(const char* blockButton) { Click(blockButton); }
    void Scroll(int slot) {
        input().SetMousePosition(PixelOf(slot));
        input().AddScroll(1.0f);
        Frame();
    }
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
    EXPECT_EQ(Kind(kRow5), kEmpty);
    for (int slot = kRow5 + 1; slot <= kRow5 + 3; ++slot)
        EXPECT_EQ(Kind(slot), kWall) << slot;
}

TEST_F(PlacementToolsTest, ATapFillsTheSlotWhenTheFingerIsLifted) {
    OpenEditor();
    Choose("Block Coin");
    Finger(PixelOf(kRow5), TouchPhase::began);
    EXPECT_EQ(Kind(kRow5), kEmpty);
    Finger(PixelOf(kRow5), TouchPhase::ended);
    EXPECT_EQ(Kind(kRow5), kCoin);
}

TEST_F(PlacementToolsTest, RotateByTouchTurnsOncePerTouchAndReArmsOnlyOnRelease) {
    OpenEditor(CodeWith({{kRow5, kDirectionChange}, {kRow5 + 2, kWall}}));
    Click("RotateButton");
    ASSERT_EQ(Spawn().editMode, Mode::rotate);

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
    Scroll(kRow5 + 1);
    EXPECT_EQ(Slot(kRow5 + 1).rotation, 0) << "walls are not turned";
}

TEST_F(PlacementToolsTest, HeldMouseButtonsPlaceAndRemoveWhateverTheTool) {
    OpenEditor(CodeWith({{kRow5 + 3, kCoin}}));
    Choose("Block Wall");
    Click("RotateButton");
    MouseDown(PixelOf(kRow5));
    input().SetMousePosition(PixelOf(kRow5 + 1));
    Frame();
    MouseUp();
    EXPECT_EQ(Kind(kRow5), kWall);
    EXPECT_EQ(Kind(kRow5 + 1), kWall) << "a held button paints";

    MouseDown(PixelOf(kRow5 + 3), 1);
    MouseUp(1);
    EXPECT_EQ(Kind(kRow5 + 3), kEmpty);
}

TEST_F(PlacementToolsTest, PlacingLeavesTheCubeAloneButRemovingTakesIt) {
    OpenEditor(CodeWith({{kRow5, kCube}}));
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

TEST_F(PlacementToolsTest, OverTheMenuOnlyPlacingIsSuppressed) {
    OpenEditor(CodeWith({{kRow5 + 1, kWall}, {kRow5 + 2, kDirectionChange}}));
    BlockSelection::currentSelection = BlockKind::coin;
    // As when the board lies under the menu: the pointer is over both.
    Spawn().OverMenu();
    MouseDown(PixelOf(kRow5));
    MouseUp();
    EXPECT_EQ(Kind(kRow5), kEmpty);
    MouseDown(PixelOf(kRow5 + 1), 1);
    MouseUp(1);
    EXPECT_EQ(Kind(kRow5 + 1), kEmpty);
    Scroll(kRow5 + 2);
    EXPECT_EQ(Slot(kRow5 + 2).rotation, 1);
}

TEST_F(PlacementToolsTest, TheMenuAndItsButtonsGuardTheBoardWhileThePointerIsOverThem) {
    OpenEditor();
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
    Fingers(PixelOf(kRow5), PixelOf(kRow5 + 6), TouchPhase::moved);
    // Lifting one of the two fingers does not end the block.
    Finger(PixelOf(kRow5 + 1), TouchPhase::moved);
    EXPECT_EQ(Kind(kRow5 + 1), kEmpty);
    NoFingers();
    RunFor(0.25f);
    FingerAcross({kRow5 + 2, kRow5 + 3});
    EXPECT_EQ(Kind(kRow5 + 3), kEmpty) << "still within 0.3 s of the lift";
    RunFor(0.1f);
    FingerAcross({kRow5 + 4, kRow5 + 5});
    EXPECT_EQ(Kind(kRow5 + 5), kWall);
}

TEST_F(PlacementToolsTest, ConfirmingTheResetEmptiesTheBoardAndTheStoredLevelComesBack) {
    const std::string seed = CodeWith({{kRow5, kCube}, {kRow5 + 2, kGoal}, {kRow5 + 4, kWall}});
    OpenEditor(seed);
    Click("RemoveButton");
    Click("ResetBoardButton");
    ASSERT_TRUE(engine::FindObject("ResetConfirmWindow"));
    Click("ConfirmReset");
    for (int slot = 0; slot < kSlotCount; ++slot)
        ASSERT_EQ(Kind(slot), kEmpty) << slot;
    EXPECT_EQ(Spawn().editMode, Mode::place);
    EXPECT_FALSE(engine::FindObject("ResetConfirmWindow"));
    EXPECT_EQ(host_.prefs().GetString("Seed", ""), seed);

    OpenEditor();
    EXPECT_EQ(Kind(kRow5), kCube);
    EXPECT_EQ(Kind(kRow5 + 4), kWall);
}

TEST_F(PlacementToolsTest, CancellingTheResetKeepsTheBoardAndPlacesNothingUnderTheWindow) {
    const std::string seed = CodeWith({{kRow5, kCube}});
    OpenEditor(seed);
    Choose("Block Wall");
    Click("ResetBoardButton");
    Click("CancelReset");
    EXPECT_FALSE(engine::FindObject("ResetConfirmWindow"));
    EXPECT_EQ(Kind(kRow5), kCube);
    for (int slot = 0; slot < kSlotCount; ++slot)
        ASSERT_NE(Kind(slot), kWall) << slot;
    EXPECT_FALSE(Spawn().menuClicked) << "the closed window no longer guards the board";
}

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
    const CustomButton& rotate = Look("RotateButton");
    EXPECT_FLOAT_EQ(rotate.label->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                    rotate.labelPosition.y + rotate.labelDropOffset);
}

TEST_F(ToolButtonsTest, ChoosingABlockHighlightsItsNameAndSwitchesToPlacing) {
    OpenEditor();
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
    MouseDown(PixelOf(kRow5));
    MouseUp();
    EXPECT_EQ(Kind(kRow5), kCoin);
}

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
