/*
 * Opens the main menu and goes on from it into levels, the shop and the confirmations, checking
 * what is shown and what the preferences hold afterwards. Most tests set the preferences, open
 * scene 0, press buttons by name and then read the active scene, the objects found or the stored
 * keys. The preferences, the shared materials, the vibration setting and the screen size live
 * outside the scene, so tests that go through several cases clear or set them before each one. The
 * last test feeds the menu through the clipboard and the paste key instead of a button.
 */
#include "scenes/main_menu_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "ads_haptics/ad_manager.h"
#include "ads_haptics/vibrate_toggle.h"
#include "common/calendar_date.h"
#include "common/scene_ids.h"
#include "cosmetics/palettes.h"
#include "cosmetics/preset_palettes.h"
#include "cosmetics/selected_colors.h"
#include "cosmetics/shared_materials.h"
#include "menus/daily_record.h"
#include "menus/endless_climb.h"
#include "menus/finger_follow_particles.h"
#include "menus/random_drop.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/services/recording_services.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"
#include "play/swipe_events.h"
#include "scene_flow_fixture.h"
#include "shared_levels/next_level_queue.h"

namespace glissade::testing {
namespace {

class MainMenuSceneTest : public SceneFlowTest {
protected:
    template <class T>
    int CountLive() {
        int count = 0;
        for (const auto& object : host_.objects()) {
            // An object on its way out can still be in the host's list; counting it would report a
            // duplicate that is about to vanish.
            if (!object->destroying() && object->GetComponent<T>()) ++count;
        }
        return count;
    }
};

// Where the preview board shows: every tile and block, a unit tall at most.
template <class Objects>
engine::ScreenRect BoardOnScreen(const Objects& objects) {
    const engine::Camera& camera = *engine::Camera::main();
    // If no tile is found the rectangle stays inside out, with min at 1e9 and max at -1e9. The
    // caller has to rule that out by checking its size.
    engine::ScreenRect rect{engine::vec2(1e9f), engine::vec2(-1e9f)};
    for (const auto& object : objects) {
        // The tiles are known by their RandomDrop component. The word "template" is required
        // because the object's type depends on the template parameter.
        if (object->destroying() || !object->template GetComponent<RandomDrop>()) continue;
        const engine::vec3 centre = object->transform().position();
        for (const float dx : {-0.5f, 0.5f}) {
            for (const float dz : {-0.5f, 0.5f}) {
                for (const float height : {0.0f, 1.0f}) {
                    const engine::vec2 at(
                        camera.WorldToScreenPoint(centre + engine::vec3(dx, height, dz)));
                    rect.min = glm::min(rect.min, at);
                    rect.max = glm::max(rect.max, at);
                }
            }
        }
    }
    return rect;
}

bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The preview board shows whole, under the tab's panel and clear of every part of the shop
// (the trail ring, the vibration toggle), at the window's usual size, on a 1366x768 screen and
// in a wide window.
TEST_F(MainMenuSceneTest, TheShopsPreviewBoardShowsWholeAndClearOfTheShopUnderEveryTab) {
    for (const glm::ivec2 size :
         {glm::ivec2{540, 960}, glm::ivec2{432, 768}, glm::ivec2{1280, 720}}) {
        engine::SetScreenSize(size);
        Open(0);
        Click("ShopButton");
        driver_.RunFor(1.5f, kFrame);
        for (const char* tab : {"PalettesTab", "ColoursTab", "TrailsTab"}) {
            SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y << " " << tab);
            const engine::vec2 tabAt =
                engine::ScreenRectOf(*Find(tab).GetComponent<engine::RectTransform>()).centre();
            // A drag of no length is a press and release at one point, so the tab is chosen by
            // where it shows on screen and something lying over it would be noticed.
            driver_.Drag(tabAt, {0.0f, 0.0f});
            driver_.Frames(2, kFrame);
            ASSERT_TRUE(Find(tab).GetComponent<engine::Image>()->color.r > 0.9f)
                << "tab not chosen";
            const engine::ScreenRect board = BoardOnScreen(host_.objects());
            // Without this an empty board would pass everything below: its inside-out rectangle
            // meets all four bounds and overlaps nothing. At 540x960 the board must be more than
            // 162 pixels wide, at 1280x720 more than 216.
            ASSERT_GT(board.size().x, 0.3f * static_cast<float>(std::min(size.x, size.y)));
            EXPECT_GE(board.min.x, 0.0f);
            EXPECT_GE(board.min.y, 0.0f);
            EXPECT_LE(board.max.x, static_cast<float>(size.x));
            EXPECT_LE(board.max.y, static_cast<float>(size.y));
            for (const auto& object : host_.objects()) {
                const engine::GameObject& part = *object;
                // Only images now in view count as parts of the shop, so the panels of the tabs
                // not chosen are left out.
                if (part.destroying() || !part.activeInHierarchy() ||
                    !part.GetComponent<engine::Image>()) {
                    continue;
                }
                const engine::ScreenRect rect =
                    engine::ScreenRectOf(*part.GetComponent<engine::RectTransform>());
                EXPECT_FALSE(Overlap(board, rect)) << part.name();
            }
        }
    }
    engine::SetScreenSize({540, 960});
}

TEST_F(MainMenuSceneTest, OnAFirstStartThePlayButtonOpensTheFirstLevel) {
    Open(0);
    driver_.Frame(kFrame);
    // The test stores no level itself, so reading 4 and not the default -1 shows that opening the
    // menu wrote the first level's scene.
    EXPECT_EQ(host_.prefs().GetInt("Level", -1), 4);
    Click("PlayButton");
    EXPECT_EQ(AfterLoad(), 4);
}

// A first board in grey on grey hides the walls; the menu used to apply the grey fallback.
// A game started straight in a level (--scene N) used to keep the standard colours over the
// stored ones until the menu had been opened.
TEST_F(MainMenuSceneTest, EverySceneIsDrawnInTheStoredPaletteOrTheStandardOneOnAFreshInstall) {
    const ScriptableColorPalette& ocean = PresetPalettes()[1];
    const struct {
        const ScriptableColorPalette* stored;
        const ScriptableColorPalette& shown;
    } cases[] = {{nullptr, StandardPalette()}, {&ocean, ocean}};
    for (const auto& [stored, shown] : cases) {
        // Two roads start straight in a later scene and two pass through the menu first. With the
        // two stored states that makes eight runs, and the colours are checked after every scene
        // on the road, not just the last.
        for (const std::vector<int>& road :
             {std::vector{4}, std::vector{2}, std::vector{0, 4}, std::vector{0, 1, 2}}) {
            SCOPED_TRACE(::testing::Message()
                         << (stored ? "stored " : "fresh ") << "first scene " << road.front());
            // Each run starts from empty preferences, or the palette saved for an earlier run
            // would make a fresh install look like a stored choice.
            host_.prefs().DeleteAll();
            if (stored) SaveSelectedColors(*stored);
            for (int index : road) {
                Open(index);
                driver_.Frames(2, kFrame);
                engine::Material& blocks = *SharedMaterials::Blocks();
                EXPECT_EQ(blocks.GetColor("_Color0"), shown.cubeMain) << index;
                EXPECT_EQ(blocks.GetColor("_Color7"), shown.groundMain) << index;
                EXPECT_EQ(SharedMaterials::Player()->GetColor("_Color2"), shown.playerMain)
                    << index;
            }
            // Showing the standard palette must not save it: the key exists only where the test
            // stored a palette.
            EXPECT_EQ(host_.prefs().HasKey("SelectedColors"), stored != nullptr);
        }
    }
}

TEST_F(MainMenuSceneTest, TheSurvivingObjectsExistOnceHoweverOftenTheMenuOpens) {
    Open(0);
    // With the opening above, the menu is built three times, with levels in between. An object
    // created anew by each menu and kept across scenes would be counted three times.
    for (int index : {4, 0, 5, 0}) {
        host_.LoadSceneNow(index);
        driver_.Frames(2, kFrame);
    }
    EXPECT_EQ(CountLive<AdManager>(), 1);
    EXPECT_EQ(CountLive<SwipeEvents>(), 1);
    EXPECT_EQ(CountLive<NextLevelQueue>(), 1);
    EXPECT_EQ(CountLive<FingerFollowParticles>(), 1);
}

TEST_F(MainMenuSceneTest, ResetProgressAsksFirstThenBringsBackTheFirstStart) {
    host_.prefs().SetInt("Level", 6);
    host_.prefs().SetInt("CoinWallet", 40);
    Open(0);
    // Vibration is switched off first so that the reset has something to bring back; otherwise the
    // checks at the end would pass without it.
    Click("VibrateButton");
    ASSERT_FALSE(SwipeEvents::vibration.get());
    Click("ResetProgressButton");
    ASSERT_NE(engine::FindObject("ResetConfirmation"), nullptr);
    Click("CancelButton");
    EXPECT_EQ(engine::FindObject("ResetConfirmation"), nullptr);
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet", -1), 40);

    Click("ResetProgressButton");
    Click("ConfirmResetButton");
    EXPECT_EQ(AfterLoad(), 0);
    // The wallet's key is gone, but "Level" is there again with 4, because the reset loads the
    // menu and the menu writes it as on a first start.
    EXPECT_FALSE(host_.prefs().HasKey("CoinWallet"));
    EXPECT_EQ(host_.prefs().GetInt("Level", -1), 4);
    EXPECT_TRUE(SwipeEvents::vibration.get()) << "vibration is on, as on a first start";
    // The setting in memory and the stored one are separate, so both are checked.
    EXPECT_EQ(host_.prefs().GetInt("vibrate", -1), 1);
    Click("PlayButton");
    EXPECT_EQ(AfterLoad(), 4);
}

// The daily level's results and run and the endless climb are progress too: a reset forgets
// them with the rest, and the climb starts again from the foot.
TEST_F(MainMenuSceneTest, ResetProgressForgetsTheDailyResultsAndRunAndTheClimb) {
    // The date is read once and shared by every call below, so storing and reading agree even if
    // midnight passes during the test.
    const auto today = UtcDate(std::chrono::system_clock::now());
    engine::PreferenceStore& prefs = host_.prefs();
    StoreDailyResult(prefs, today, {7, 3});
    // Yesterday's result is stored as well, to show that the reset clears older days and not just
    // today's.
    StoreDailyResult(prefs, DaysAfter(today, -1), {9, 2});
    ExtendDailyRun(prefs, today);
    SaveClimb(prefs, {.seed = 11, .step = 9, .height = 6, .losses = 2, .best = 8});
    Open(0);
    Click("ResetProgressButton");
    Click("ConfirmResetButton");
    EXPECT_EQ(AfterLoad(), 0);
    EXPECT_FALSE(StoredDailyResult(prefs, today));
    EXPECT_FALSE(StoredDailyResult(prefs, DaysAfter(today, -1)));
    EXPECT_EQ(DailyRun(prefs, today), 0);
    const Climb climb = LoadClimb(prefs, 0);
    // The old seed must be gone too. With 11 kept, the counters could be back at zero while the
    // player climbed the same levels again.
    EXPECT_NE(climb.seed, 11u);
    EXPECT_EQ(climb.step, 0);
    EXPECT_EQ(climb.height, 0);
    EXPECT_EQ(climb.losses, 0);
    EXPECT_EQ(climb.best, 0);
}

// The menu and the shop each have a toggle; whichever is pressed, the other shows the setting
// when it comes into view.
TEST_F(MainMenuSceneTest, BothVibrationTogglesShowTheSameState) {
    Open(0);
    // Both toggles are found at once although the shop is still closed, since the host's list also
    // holds inactive objects. The pointers stay good because no scene is loaded before the test
    // ends.
    std::vector<VibrateToggle*> toggles;
    for (const auto& object : host_.objects()) {
        if (auto* toggle = object->GetComponent<VibrateToggle>()) toggles.push_back(toggle);
    }
    ASSERT_EQ(toggles.size(), 2u);
    const auto showsOn = [](const VibrateToggle* toggle) {
        return toggle->image && toggle->image->sprite == toggle->on;
    };
    // Each toggle is pressed once, the menu's to switch off and the shop's to switch on, so the
    // setting is carried over in both directions.
    Click("VibrateButton");
    Click("ShopButton");
    driver_.Frames(2, kFrame);
    ASSERT_FALSE(SwipeEvents::vibration.get());
    for (const VibrateToggle* toggle : toggles)
        EXPECT_FALSE(showsOn(toggle));
    Click("VibrateToggle");
    Click("BackButton");
    driver_.Frames(2, kFrame);
    ASSERT_TRUE(SwipeEvents::vibration.get());
    for (const VibrateToggle* toggle : toggles)
        EXPECT_TRUE(showsOn(toggle));
}

// Escape steps back one screen at a time: it asks before quitting from the main screen, and
// closes a panel over it first. An offer in the shop is answered "no" (it used to stay open
// over the main screen when the shop closed behind it), and then the shop closes.
TEST_F(MainMenuSceneTest, EscapeStepsBackOneScreenAtATime) {
    host_.prefs().SetInt("CoinWallet", 40);
    Open(0);
    // One frame follows each press, so a single Escape that closed two screens at once would show
    // in the checks after it.
    const auto escape = [this] {
        host_.input().PressKey(engine::Key::escape);
        driver_.Frame(kFrame);
    };
    const auto shown = [](const char* name) { return engine::FindObject(name) != nullptr; };
    escape();
    EXPECT_TRUE(shown("QuitConfirmation"));
    escape();
    EXPECT_FALSE(shown("QuitConfirmation"));
    const std::pair<const char*, const char*> panels[] = {
        {"LevelsButton", "LevelGrid"}, {"ResetProgressButton", "ResetConfirmation"}};
    for (const auto& [button, panel] : panels) {
        Click(button);
        ASSERT_TRUE(shown(panel));
        escape();
        EXPECT_FALSE(shown(panel));
        EXPECT_FALSE(shown("QuitConfirmation")) << panel;
    }
    // Resetting would have cleared the wallet, so 40 coins left means that Escape cancelled the
    // confirmation and did not accept it.
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet", -1), 40);
    Click("ShopButton");
    driver_.Frames(2, kFrame);
    Click("Palette Night Palette");
    ASSERT_TRUE(shown("BuySkinWindow"));
    escape();
    EXPECT_FALSE(shown("BuySkinWindow"));
    // The menu's buttons are not found while the shop covers them, so a missing Play button means
    // the shop is still open.
    EXPECT_FALSE(shown("PlayButton")) << "still in the shop";
    escape();
    EXPECT_TRUE(shown("PlayButton"));
    EXPECT_FALSE(shown("QuitConfirmation"));
    // No key for the palette means that closing the offer did not buy it.
    EXPECT_FALSE(host_.prefs().HasKey("Night Palette"));
}

TEST_F(MainMenuSceneTest, PastTheLastLevelThePlayButtonSaysSo) {
    host_.prefs().SetInt("Level", 7);
    Open(0);
    EXPECT_EQ(Find("PlayButton")
                  .transform()
                  .Find("Label")
                  ->gameObject()
                  .GetComponent<engine::Text>()
                  ->text,
              "more coming soon");
    Click("PlayButton");
    driver_.Frames(2, kFrame);
    // The button must start nothing, so the menu is still the active scene two frames later.
    EXPECT_EQ(host_.scenes().activeIndex(), 0);
}

TEST_F(MainMenuSceneTest, TheEditorAndUserLevelButtonsShowOnlyWhenSwitchedOn) {
    // The two menus are registered under scene numbers of their own with the options spelled out,
    // so the result does not hang on the menu's default options.
    host_.scenes().Register(8, "Menu with nothing extra", [] {
        BuildMainMenuScene({.levelEditorButton = false, .userLevelButton = false});
    });
    Open(8);
    EXPECT_EQ(engine::FindObject("EditorButton"), nullptr);
    EXPECT_EQ(engine::FindObject("UserLevelButton"), nullptr);
    host_.scenes().Register(9, "Menu with everything", [] {
        BuildMainMenuScene({.levelEditorButton = true, .userLevelButton = true});
    });
    Open(9);
    EXPECT_NE(engine::FindObject("EditorButton"), nullptr);
    EXPECT_NE(engine::FindObject("UserLevelButton"), nullptr);
}

}  // namespace
}  // namespace glissade::testing

namespace glissade::testing {
namespace {

// Ctrl+V on the menu plays a pasted code or link as a shared level; anything else is said.
TEST_F(MainMenuSceneTest, APastedCodeOrLinkPlaysItsLevel) {
    engine::RecordingClipboard clipboard;
    const std::string code = OneSwipeLevels()[1].code;
    // The first two cases must both give the bare code, the second after losing the text around it
    // and the line break. The third lacks its first character: it is still taken for a code, but
    // for one that cannot be played, so its notice differs from the one for ordinary text.
    const struct {
        std::string pasted;
        std::string notice;  // empty when the level opens
    } cases[] = {
        {code, ""},
        {"https://glissade.example/#level=" + code + "\n", ""},
        {code.substr(1), "This level code cannot be played"},
        {"a shopping list", "The clipboard holds no level code or link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        // The second case leaves a code stored; without this the third would find it and fail its
        // check that nothing was stored.
        host_.prefs().DeleteKey("RandomSeed");
        Open(0);
        clipboard.pasted = c.pasted;
        host_.input().PressKey(engine::Key::paste);
        const int scene = AfterLoad();
        if (c.notice.empty()) {
            EXPECT_EQ(scene, kRandomUserLevelScene);
            EXPECT_EQ(host_.prefs().GetString("RandomSeed", ""), code);
            // The scene number alone does not prove that the code could be built into a level, so
            // the test waits up to two seconds for the player to appear.
            EXPECT_TRUE(driver_.RunUntil([] { return engine::FindWithTag("Player") != nullptr; },
                                         2.0f, kFrame));
        } else {
            EXPECT_EQ(scene, kMainMenuScene);
            EXPECT_FALSE(host_.prefs().HasKey("RandomSeed"));
            EXPECT_NE(Text("MenuNotice/Text").find(c.notice), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace glissade::testing
