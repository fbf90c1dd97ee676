/*
 * Clicks through the pause menu of a running level and checks the panel, the cube, the stored
 * preferences and the active scene. A test calls StartLevel, opens the panel with PauseButton and
 * then presses a control inside it. Find reaches objects that are showing, while Control also
 * reaches into the panel when it is hidden. Preferences live in the host, so they outlast a second
 * StartLevel within one test.
 */
#include "menus/menu_pause.h"

#include <gtest/gtest.h>

#include "art/sprite_names.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "play/play_fixture.h"

namespace glissade::testing {
namespace {

class MenuPauseTest : public PlayTest {
protected:
    MenuPauseTest() {
        // Empty scenes at 0 and 1 give the menu and editor buttons something to load.
        for (int index : {0, 1})
            host_.scenes().Register(index, "Other", [] {});
    }
    void StartLevel() {
        // The cube stands at 5 in a row walled at 0 and 11, so a swipe to the right ends at 10,
        // next to the wall.
        Start(CodeBuilder().Put(Row4(5), kCube).Put(Row4(0), kWall).Put(Row4(11), kWall));
    }
    // Controls inside the hidden panel are found through it.
    engine::GameObject& Control(const char* name) {
        engine::GameObject* panel = engine::FindObject("PauseMenu");
        // FindObject returns null for a hidden panel, so the way goes through the parent it shares
        // with PauseButton. Moving either of them to another parent breaks this.
        if (!panel)
            panel = &Find("PauseButton").transform().parent()->Find("PauseMenu")->gameObject();
        return panel->transform().Find("PausePanel")->Find(name)->gameObject();
    }
    engine::GameObject& Find(const char* name) { return *engine::FindObject(name); }
    void Click(engine::GameObject& object) { object.GetComponent<engine::Button>()->Click(); }
    void Click(const char* name) { Click(Find(name)); }
    bool PanelShown() { return engine::FindObject("PauseMenu") != nullptr; }
};

TEST_F(MenuPauseTest, ThePauseButtonOpensAndClosesThePanelAndSwipesWaitMeanwhile) {
    StartLevel();
    Click("PauseButton");
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(MenuPause::active.get());
    Swipe(Direction::right);
    // Gives a swipe that got through the pause time to move the cube off its starting slot.
    driver_.Frames(5, kFrame);
    EXPECT_EQ(CubeSlot(), Row4(5));
    Click("PauseButton");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(MenuPause::active.get());
    Play("r");
    EXPECT_EQ(CubeSlot(), Row4(10));
}

TEST_F(MenuPauseTest, TheCloseButtonHidesThePanel) {
    StartLevel();
    Click("PauseButton");
    Click(Control("CloseButton"));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(MenuPause::active.get());
}

TEST_F(MenuPauseTest, AFirstStartWritesTheDefaultsAndTheControlsShowThem) {
    StartLevel();
    // The fallback of -1 differs from the default, so a key that was never written fails here.
    EXPECT_EQ(host_.prefs().GetInt("Sound", -1), 1);
    EXPECT_FLOAT_EQ(host_.prefs().GetFloat("Volume", -1.0f), 0.5f);
    Click("PauseButton");
    EXPECT_EQ(Control("SoundToggleButton").GetComponent<engine::Image>()->sprite,
              glissade::sprites::kSoundOn);
    EXPECT_FLOAT_EQ(Control("VolumeSlider").GetComponent<engine::Slider>()->value(), 0.5f);
}

TEST_F(MenuPauseTest, TheSoundToggleIsRememberedByTheNextScene) {
    StartLevel();
    Click("PauseButton");
    Click(Control("SoundToggleButton"));
    EXPECT_EQ(host_.prefs().GetInt("Sound", -1), 0);
    EXPECT_EQ(Control("SoundToggleButton").GetComponent<engine::Image>()->sprite,
              glissade::sprites::kSoundOff);
    StartLevel();
    Click("PauseButton");
    EXPECT_EQ(Control("SoundToggleButton").GetComponent<engine::Image>()->sprite,
              glissade::sprites::kSoundOff);
    Click(Control("SoundToggleButton"));
    EXPECT_EQ(host_.prefs().GetInt("Sound", -1), 1);
}

TEST_F(MenuPauseTest, MovingTheVolumeSliderStoresItsValue) {
    // Stored before the start, and different from the default of 0.5, so the slider can only show
    // 0.8 by reading the preference.
    host_.prefs().SetFloat("Volume", 0.8f);
    StartLevel();
    Click("PauseButton");
    auto* slider = Control("VolumeSlider").GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    slider->setValue(0.25f);
    EXPECT_FLOAT_EQ(host_.prefs().GetFloat("Volume", -1.0f), 0.25f);
}

TEST_F(MenuPauseTest, RestartReloadsTheLevelUnpaused) {
    StartLevel();
    // Moves the cube to 10 first; finding it back at 5 then proves that the level was loaded anew.
    Play("r");
    Click("PauseButton");
    Click(Control("RestartButton"));
    driver_.Frames(2, kFrame);
    EXPECT_EQ(host_.scenes().activeIndex(), kPlayScene);
    EXPECT_FALSE(MenuPause::active.get());
    EXPECT_EQ(CubeSlot(), Row4(5));
}

TEST_F(MenuPauseTest, TheBackButtonsLoadTheEditorAndTheMenu) {
    // The first pair names its type so that the list's element type can be deduced; the second
    // brace list follows it. A fresh level is started in each round because the click before has
    // left the play scene.
    for (auto [button, scene] : {std::pair{"EditorButton", 1}, {"MenuButton", 0}}) {
        StartLevel();
        Click("PauseButton");
        Click(Control(button));
        driver_.Frame(kFrame);
        EXPECT_EQ(host_.scenes().activeIndex(), scene) << button;
    }
}

}  // namespace
}  // namespace glissade::testing
