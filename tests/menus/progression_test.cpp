/*
 * Follows the player's progress through the scenes: which level the menu starts, what happens past
 * the last one, and what a reset leaves behind. The progress lives in the host's preferences, and
 * the menu and the level check act on the stored "Level", which is a scene index and not a count
 * from 1. Clicks and calls only request a scene load; the next frame carries it out, and the
 * active index then shows where the player went. Tests therefore store their values before they
 * open a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/check_available_levels.h"
#include "menus/menu_play.h"
#include "menus/menu_victory_buttons.h"
#include "platform/core/log.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace glissade::testing {
namespace {

// Scene 0 is a menu with a play button that carries the levels-run-out check; scenes 4 to 6
// are three built-in levels, each with a next-level control. Scenes 1 to 3 exist too.
class ProgressionTest : public ::testing::Test {
protected:
    static constexpr int kLastLevel = 6;
    static constexpr float kRunOutSize = 19.0f;

    ProgressionTest() : driver_(host_) {
        // The builder runs on every load of scene 0 and sets menu_, playButton_ and label_ again,
        // so they refer to the menu built last.
        host_.scenes().Register(0, "Menu", [this] { BuildMenu(); });
        for (int index = 1; index <= kLastLevel; ++index) {
            host_.scenes().Register(index, "Scene " + std::to_string(index), [] {
                engine::CreateObject("Victory").AddComponent<MenuVictoryButtons>();
            });
        }
    }

    void BuildMenu() {
        menu_ = &engine::CreateObject("MenuPlay").AddComponent<MenuPlay>();
        engine::GameObject& play = engine::CreateObject("PlayButton");
        playButton_ = &play.AddComponent<engine::Button>();
        label_ = &play.AddComponent<engine::Text>("Play");
        auto& check = play.AddComponent<CheckAvailableLevels>();
        check.buttonText = label_;
        check.newTextSize = kRunOutSize;
        check.buttonScriptToDisable = playButton_;
    }

    // Loads at once, without waiting for a frame, and then runs one so that the new scene's
    // components do their first work.
    void Open(int index) {
        host_.LoadSceneNow(index);
        driver_.Frame();
    }
    // Runs the frame in which a requested scene load happens; the scene loaded.
    int LoadedScene() {
        driver_.Frame();
        return host_.scenes().activeIndex();
    }
    // Looks the object up on each call, because every level scene creates its own. Usable only
    // while one of scenes 1 to 6 is active.
    MenuVictoryButtons& Victory() {
        return *engine::FindObject("Victory")->GetComponent<MenuVictoryButtons>();
    }

    engine::Host host_;
    engine::HeadlessDriver driver_;
    MenuPlay* menu_ = nullptr;
    engine::Button* playButton_ = nullptr;
    engine::Text* label_ = nullptr;
};

TEST_F(ProgressionTest, AFirstStartStoresTheFirstLevelAndPlayLoadsIt) {
    Open(0);
    // Level 4 is the first level's scene index. The fallback of -1 shows that the value was really
    // stored.
    EXPECT_EQ(host_.prefs().GetInt("Level", -1), 4);
    EXPECT_EQ(host_.prefs().GetInt("Standard", -1), 1);
    EXPECT_EQ(MenuPlay::currentLevel.get(), 4);
    menu_->ClickedPlay();
    EXPECT_EQ(LoadedScene(), 4);
}

TEST_F(ProgressionTest, TheMenuPlaysTheStoredLevelOrTheManualStartingLevel) {
    host_.prefs().SetInt("Level", 5);
    Open(0);
    EXPECT_EQ(MenuPlay::currentLevel.get(), 5);
    menu_->ClickedPlay();
    EXPECT_EQ(LoadedScene(), 5);

    // Playing left the menu, so it is opened again before its new component is changed.
    Open(0);
    menu_->manualStartingLevel = true;
    menu_->startingLevel = 6;
    menu_->ClickedPlay();
    EXPECT_EQ(LoadedScene(), 6);
    // The manual starting level decides only what is loaded; the stored progress stays at 5.
    EXPECT_EQ(host_.prefs().GetInt("Level", -1), 5);
}

TEST_F(ProgressionTest, ThePlayButtonSaysSoOnceTheStoredLevelIsPastTheLastScene) {
    struct Case {
        int level;
        bool runOut;
    };
    // Level 6 is the last scene and can still be played, while 7 is past it. Level 4 comes after
    // them to show that the reopened menu has its normal label and button again.
    for (const Case c : {Case{kLastLevel, false}, Case{kLastLevel + 1, true}, Case{4, false}}) {
        SCOPED_TRACE(c.level);
        host_.prefs().SetInt("Level", c.level);
        // Created before the menu opens, since the message is logged while the scene loads or runs
        // its first frame.
        engine::LogCapture log;
        Open(0);
        EXPECT_EQ(log.Contains("no more tutorial levels available for now"), c.runOut);
        EXPECT_EQ(label_->text, c.runOut ? "more coming soon" : "Play");
        EXPECT_EQ(label_->fontSize, c.runOut ? kRunOutSize : engine::Text{}.fontSize);
        playButton_->AddListener([this] { menu_->ClickedPlay(); });
        playButton_->Click();
        // With the levels run out the button is disabled, so the click has no effect and the menu,
        // scene 0, stays active.
        EXPECT_EQ(LoadedScene(), c.runOut ? 0 : c.level);
    }
}

TEST_F(ProgressionTest, ResettingProgressForgetsEverythingAndShowsTheFirstStart) {
    engine::PreferenceStore& prefs = host_.prefs();
    prefs.SetInt("Level", 6);
    prefs.SetInt("CoinWallet", 35);
    prefs.SetInt("TrailPurchased2", 1);
    prefs.SetString("SelectedColors", "{}");
    prefs.SetInt("vibrate", 0);
    Open(0);
    menu_->ResetProgress();
    EXPECT_EQ(MenuPlay::currentLevel.get(), 4);
    EXPECT_EQ(LoadedScene(), 0);
    // Gives the reloaded menu one more frame before the stored keys are read.
    driver_.Frame();
    for (const char* key : {"CoinWallet", "TrailPurchased2", "SelectedColors", "vibrate"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
    EXPECT_EQ(prefs.GetInt("Level", -1), 4);
    EXPECT_EQ(prefs.GetInt("Standard", -1), 1);
    // The reload has set menu_ to the new menu's component, so this click tests the state after
    // the reset.
    menu_->ClickedPlay();
    EXPECT_EQ(LoadedScene(), 4);
}

TEST_F(ProgressionTest, NextLevelLoadsTheFollowingSceneWhateverTheStoredLevel) {
    host_.prefs().SetInt("Level", 4);
    // Opens scene 5 while 4 is stored: the next level must be 6, counted from the active scene,
    // and not 5, counted from the store.
    Open(5);
    Victory().NextLevel();
    EXPECT_EQ(LoadedScene(), 6);
    Victory().BackToMenu();
    EXPECT_EQ(LoadedScene(), 0);
    EXPECT_EQ(host_.prefs().GetInt("Level", -1), 4);
}

TEST_F(ProgressionTest, TheEditorButtonOpensTheEditor) {
    Open(0);
    menu_->EditorPressed();
    EXPECT_EQ(LoadedScene(), 1);
}

// Scenes the game does not have yet leave gaps in the list; the last level is still the
// highest index.
TEST(LevelsRunOutTest, TheLastLevelCountsFromTheHighestSceneIndexNotTheNumberOfScenes) {
    engine::Host host;
    host.scenes().Register(0, "Menu", [] {});
    host.scenes().Register(4, "Level 1", [] {});
    host.scenes().Register(5, "Level 2", [] {});
    // With scenes 0, 4, 5 and 6 there are four scenes, but the highest index is 6. Level 5 lies
    // within that, while a comparison with the count of 4 would disable the button.
    host.prefs().SetInt("Level", 5);
    host.scenes().Register(6, "Checked", [] {
        auto& check = engine::CreateObject("Next").AddComponent<CheckAvailableLevels>();
        check.buttonScriptToDisable = &check.gameObject().AddComponent<engine::Button>();
    });
    host.LoadSceneNow(6);
    host.RunFrame(0.02f);
    EXPECT_TRUE(engine::FindObject("Next")->GetComponent<engine::Button>()->enabled());
}

}  // namespace
}  // namespace glissade::testing
