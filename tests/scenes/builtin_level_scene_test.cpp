/*
 * Plays the built-in levels, scenes 4 to 6, and checks what a player meets there: layout, drop-in,
 * win, victory panel, hints and pause menu. Tests store any progress they need, open a scene, act
 * by swipes or named buttons, and then read scene objects, stored values or the active scene. The
 * stored level is a scene number while the titles count from 1, so scene 4 is "Level 1".
 */
#include <gtest/gtest.h>

#include "board/ground_slot.h"
#include "menus/menu_pause.h"
#include "menus/random_drop.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "scene_flow_fixture.h"

namespace glissade::testing {
namespace {

using BuiltinLevelSceneTest = SceneFlowTest;

TEST_F(BuiltinLevelSceneTest, TheLevelIsLaidOutFromItsOwnCodeWhateverIsStored) {
    host_.prefs().SetString("Seed", CodeBuilder().Put(0, 1).Put(1, 2).str());
    Open(5);
    // Level scenes begin at 4, so scene 5 takes the second entry.
    const std::string expected = OneSwipeLevels()[1].code;
    for (const auto& object : host_.objects()) {
        if (auto* slot = object->GetComponent<GroundSlot>()) {
            // The code holds one digit per slot, and taking away '0' turns the character into the
            // number the slot keeps.
            EXPECT_EQ(slot->holdingIndex, expected[slot->index] - '0') << slot->index;
        }
    }
}

TEST_F(BuiltinLevelSceneTest, TheBlocksDropInWhileTheCubeWaitsOnItsCell) {
    Open(4);
    const engine::vec3 cubeStart = Cube().transform().position();
    EXPECT_FALSE(CubeTakesSwipes());
    int dropping = 0;
    for (const auto& object : host_.objects()) {
        if (auto* drop = object->GetComponent<RandomDrop>()) {
            ++dropping;
            EXPECT_GT(drop->transform().position().y, 30.0f);
        }
    }
    EXPECT_EQ(dropping, 7);
    // Swiped while the blocks are still falling: the cube must move neither now nor, as the end of
    // the test checks, after they have landed.
    SwipeRight();
    driver_.RunFor(0.5f, kFrame);
    EXPECT_EQ(Cube().transform().position(), cubeStart);

    ASSERT_TRUE(driver_.RunUntil([this] { return CubeTakesSwipes(); }, 10.0f, kFrame));
    for (const auto& object : host_.objects()) {
        if (auto* drop = object->GetComponent<RandomDrop>()) {
            EXPECT_LE(drop->DistanceToRest(), 0.01f);
        }
    }
    driver_.RunFor(0.5f, kFrame);
    EXPECT_EQ(Cube().transform().position(), cubeStart)
        << "a swipe made during the drop is not kept";
}

TEST_F(BuiltinLevelSceneTest, WinningRaisesTheLevelAndTheVictoryPanelLeadsOn) {
    host_.prefs().SetInt("Level", 4);
    Open(4);
    EXPECT_EQ(Text("LevelName"), "Level 1");
    ASSERT_TRUE(WinLevel());
    EXPECT_EQ(host_.prefs().GetInt("Level", -1), 5);
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet", -1), 5);
    EXPECT_EQ(Text("VictoryPanel/Title"), "Level 1 complete!");
    EXPECT_EQ(Text("VictoryPanel/CoinsWon/Amount"), "+5");
    Click("NextLevelButton");
    EXPECT_EQ(AfterLoad(), 5);
    ASSERT_TRUE(WinLevel());
    Click("VictoryMenuButton");
    EXPECT_EQ(AfterLoad(), 0);
}

TEST_F(BuiltinLevelSceneTest, TheLastLevelsNextButtonSaysTheLevelsHaveRunOut) {
    host_.prefs().SetInt("Level", 6);
    Open(6);
    // Capturing starts before the win, because the message is expected with the win and not with
    // the press of the button.
    engine::LogCapture log;
    ASSERT_TRUE(WinLevel());
    engine::GameObject& next = Find("NextLevelButton");
    EXPECT_EQ(next.transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text,
              "more coming soon");
    EXPECT_TRUE(log.Contains("no more tutorial levels available for now"));
    Click("NextLevelButton");
    // These frames give a load the chance to show, so an unchanged scene means the button did
    // nothing.
    driver_.Frames(3, kFrame);
    EXPECT_EQ(host_.scenes().activeIndex(), 6);
}

// The stored progress moves on from where it was, not from the level played.
TEST_F(BuiltinLevelSceneTest, ALevelPlayedOutOfOrderStillRaisesTheStoredLevelByOne) {
    host_.prefs().SetInt("Level", 4);
    // Scene 6 is won with 4 stored: the result is 5, where counting from the level played would
    // give 7.
    Open(6);
    ASSERT_TRUE(WinLevel());
    EXPECT_EQ(host_.prefs().GetInt("Level", -1), 5);
}

TEST_F(BuiltinLevelSceneTest, OnlyTheFirstLevelShowsTheCoinHints) {
    Open(4);
    EXPECT_NE(engine::FindObject("SwipeHint"), nullptr);
    EXPECT_EQ(engine::FindObject("CoinHint"), nullptr);
    Open(5);
    EXPECT_EQ(engine::FindObject("CoinTutorial"), nullptr);
}

// Over a won level the victory panel is the way on; a pause button that still opened the
// pause panel would cover it.
TEST_F(BuiltinLevelSceneTest, ThePauseButtonDoesNothingOverTheVictoryPanel) {
    Open(4);
    ASSERT_TRUE(WinLevel());
    Click("PauseButton");
    EXPECT_EQ(engine::FindObject("PauseMenu"), nullptr);
    // A missing panel alone would not rule out a game left paused behind the victory panel.
    EXPECT_FALSE(MenuPause::active.get());
}

// A built-in level's pause panel leads to the main menu; only the test play offers the editor.
TEST_F(BuiltinLevelSceneTest, EveryLevelHasThePauseMenuCoinRowAndResetButton) {
    for (int index : {4, 5, 6}) {
        Open(index);
        // The panel has to be open first, or the missing EditorButton would prove nothing.
        Click("PauseButton");
        EXPECT_EQ(engine::FindObject("EditorButton"), nullptr) << index;
        EXPECT_NE(engine::FindObject("MenuButton"), nullptr) << index;
        for (const char* name : {"PauseButton", "CoinDisplay", "ResetButton", "OutOfBounds"}) {
            EXPECT_NE(engine::FindObject(name), nullptr) << index << " " << name;
        }
    }
}

}  // namespace
}  // namespace glissade::testing
