/*
 * Clicks the palette and trail buttons of the real menu scene and follows what each click leads
 * to. An item that is not owned opens the purchase window with an offer, while an owned one is put
 * on at once and leaves the window closed. Ownership and the worn choice are read back from the
 * prefs, the colours from CurrentPalette() and the shared materials, and the trails from the
 * menu's own preview. The preset palettes are also checked as data, since the buttons find them by
 * name.
 */
#include <gtest/gtest.h>

#include <set>

#include "cosmetics/menu_select_palette.h"
#include "cosmetics/palettes.h"
#include "cosmetics/preset_palettes.h"
#include "cosmetics/select_trail.h"
#include "cosmetics/shared_materials.h"
#include "cosmetics/trails.h"
#include "cosmetics_scene_fixture.h"
#include "platform/ui/text.h"
#include "play/game_manager.h"
#include "play/trail_preview.h"

namespace glissade::testing {
namespace {

class ShopButtonsTest : public CosmeticsSceneTest {
protected:
    static engine::GameObject& PaletteButton(const char* id) {
        return At(std::string("MenuCanvas/ColorPalettePanel/PalettesPage/PaletteButtons/Palette ") +
                  id);
    }
    static engine::GameObject& TrailButton(int index) {
        return At("MenuCanvas/TrailPanel/TrailsPage/TrailButton " + std::to_string(index));
    }
    // The result refers to an entry of the preset list itself. An unknown id throws, so a misspelt
    // name ends the test instead of comparing against some other palette.
    static const ScriptableColorPalette& Preset(const char* id) {
        for (const ScriptableColorPalette& p : PresetPalettes()) {
            if (p.name == id) return p;
        }
        throw std::runtime_error(id);
    }
    // This is the holder on the menu's preview cube, not the trailPreview that the purchase window
    // plays behind an offer.
    static TrailPreview& MenuHolder() {
        return *At("MenuTrailPreview/Rig/Cube/Trails").GetComponent<TrailPreview>();
    }
    // Gives the numbers of the trails that play, so a comparison with {2} proves both that trail 2
    // plays and that no other does.
    static std::vector<int> Playing(const TrailPreview& holder) {
        std::vector<int> playing;
        for (int i = 0; i < static_cast<int>(holder.trailList.size()); ++i) {
            if (holder.trailList[i]->isPlaying()) playing.push_back(i);
        }
        return playing;
    }
    // Reads the child's own flag and ignores its parents, so a lock can be checked while the page
    // that holds the button is not the open tab.
    static bool Shown(engine::GameObject& button, const char* child) {
        return button.transform().Find(child)->gameObject().activeSelf();
    }
};

TEST_F(ShopButtonsTest, PresetsAreDistinctPalettesWithSevenOpaqueColours) {
    const auto& presets = PresetPalettes();
    ASSERT_GE(presets.size(), 7u);
    EXPECT_EQ(presets[0].name, "Standard");
    std::set<std::string> ids;
    for (const ScriptableColorPalette& p : presets) {
        // A repeated name would be swallowed by the set and leave it smaller than the list, which
        // the last check catches. The names must differ because they double as the prefs keys for
        // ownership.
        ids.insert(p.name);
        if (p.name != "Standard") {
            EXPECT_NE(p.name, p.paletteName);
        }
        for (engine::Color c : {p.cubeMain, p.cubeBorder, p.playerMain, p.playerBorder,
                                p.playerAccent, p.groundMain, p.groundBorder})
            EXPECT_EQ(c.a, 1.0f) << p.name;
        // Blocks must stand out from the ground, and the cube and the coins, which wear its
        // colour, from the goal while it is locked.
        const engine::vec3 contrast = engine::vec3(p.cubeMain) - engine::vec3(p.groundMain);
        // The distance runs over red, green and blue together: two greys 0.25 apart in each
        // channel are 0.43 apart and pass, while 0.2 in each gives 0.35 and fails.
        EXPECT_GT(glm::length(contrast), 0.4f) << p.name;
        const engine::vec3 fromGoal = engine::vec3(p.playerMain) - engine::vec3(kLockedGoalColor);
        EXPECT_GT(glm::length(fromGoal), 0.4f) << p.name;
    }
    EXPECT_EQ(ids.size(), presets.size());
}

TEST_F(ShopButtonsTest, AnUnownedPaletteOpensAPaletteOfferAndBuyingPutsItOn) {
    engine::GameObject& button = PaletteButton("Night Palette");
    EXPECT_EQ(button.transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text,
              "Night");
    EXPECT_TRUE(Shown(button, "Lock"));
    Click(button);
    // The button is labelled with the short name, but the offer asks with the full one, which is
    // also the key the purchase stores.
    EXPECT_EQ(Window().label->text, "Buy\nNight Palette\n for 40 coins?");
    // The coins arrive after the offer has opened, so the wallet has to be read when Yes is
    // pressed.
    host_.prefs().SetInt("CoinWallet", 40);
    Window().Yes();
    // One frame passes before the lock is read, which gives the button its chance to catch up with
    // the prefs.
    driver_.Frame();
    EXPECT_FALSE(Shown(button, "Lock"));
    EXPECT_EQ(CurrentPalette().cubeMain, Preset("Night Palette").cubeMain)
        << "what is bought is worn";
    EXPECT_EQ(SharedMaterials::Blocks()->GetColor("_Color0"), Preset("Night Palette").cubeMain);
}

// A palette on offer dresses the preview board at once; declining it, or a refusal for want
// of coins followed by "No", puts back the worn palette, which stays the saved one throughout.
TEST_F(ShopButtonsTest, AnOfferedPaletteShowsOnTheBoardUntilTheOfferIsDeclined) {
    // A copy, because CurrentPalette() gives access to the live palette, and a reference would
    // change along with it and make the later comparisons meaningless. The preset below is not
    // altered, so a reference will do there.
    const ScriptableColorPalette worn = CurrentPalette();
    const std::string saved = host_.prefs().GetString("SelectedColors", "");
    const ScriptableColorPalette& night = Preset("Night Palette");
    // The first round declines at once. The second presses Yes without coins, so that No comes
    // while the refusal is showing and has to restore the worn palette from there too.
    for (const bool refusedFirst : {false, true}) {
        Click(PaletteButton("Night Palette"));
        driver_.Frame();
        EXPECT_EQ(SharedMaterials::Blocks()->GetColor("_Color0"), night.cubeMain);
        EXPECT_EQ(SharedMaterials::Player()->GetColor("_Color2"), night.playerMain);
        EXPECT_TRUE(Shown(PaletteButton("Standard"), "InUse")) << "the worn palette keeps its mark";
        EXPECT_FALSE(Shown(PaletteButton("Night Palette"), "InUse"));
        if (refusedFirst) Click("CosmeticsOverlay/BuySkinWindow/YesButton");
        // In the second round this falls right after the refusal, which must leave the offered
        // colours on the board because the offer is still open.
        EXPECT_EQ(SharedMaterials::Blocks()->GetColor("_Color0"), night.cubeMain);
        Window().No();
        EXPECT_EQ(CurrentPalette().cubeMain, worn.cubeMain) << refusedFirst;
        EXPECT_EQ(CurrentPalette().groundBorder, worn.groundBorder) << refusedFirst;
        EXPECT_EQ(SharedMaterials::Blocks()->GetColor("_Color0"), worn.cubeMain) << refusedFirst;
        EXPECT_EQ(host_.prefs().GetString("SelectedColors", ""), saved) << refusedFirst;
    }
}

TEST_F(ShopButtonsTest, AnOwnedPaletteRepaintsAtOnceKeepsTheCurrentNameAndSurvivesARestart) {
    // The value is 0 on purpose: a palette is owned when its key exists, whatever number it holds.
    host_.prefs().SetInt("Ocean Palette", 0);
    const std::string name = CurrentPalette().paletteName;
    Click(PaletteButton("Ocean Palette"));
    EXPECT_FALSE(WindowObject().activeSelf());
    const ScriptableColorPalette& ocean = Preset("Ocean Palette");
    EXPECT_EQ(CurrentPalette().groundBorder, ocean.groundBorder);
    // Putting on a preset takes over its colours but not its paletteName.
    EXPECT_EQ(CurrentPalette().paletteName, name);
    EXPECT_EQ(SharedMaterials::Blocks()->GetColor("_Color0"), ocean.cubeMain);
    EXPECT_EQ(SharedMaterials::Player()->GetColor("_Color2"), ocean.playerMain);
    // Loading the menu again, as a restart does, brings the preset back from the store.
    CurrentPalette() = StandardPalette();
    // The palette in memory has just been set back to the standard one, so Ocean's colours can
    // come only from what the click saved.
    host_.LoadSceneNow(0);
    driver_.Frame();
    EXPECT_EQ(CurrentPalette().cubeMain, ocean.cubeMain);
}

TEST_F(ShopButtonsTest, TrailButtonsShowNamesAndLocksAndTrailZeroIsAlwaysOwned) {
    // Nothing in the test stores this key, so the menu has to grant trail 0 by itself. The loop
    // then finds a lock on each of the other buttons.
    EXPECT_EQ(host_.prefs().GetInt("TrailPurchased0", 0), 1);
    for (int i = 0; i < static_cast<int>(kTrails.size()); ++i) {
        engine::GameObject& button = TrailButton(i);
        EXPECT_EQ(button.transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text,
                  kTrails[i].name);
        EXPECT_EQ(Shown(button, "Lock"), i != 0) << i;
    }
    EXPECT_TRUE(Playing(MenuHolder()).empty()) << "no Trail key: the preview plays nothing";
}

TEST_F(ShopButtonsTest, AnOwnedTrailIsWornEvenWhenAlreadyWorn) {
    OpenTab("Trails");
    // As with palettes, the key alone makes the trail owned, even with the value 0.
    host_.prefs().SetInt("TrailPurchased3", 0);
    Click(TrailButton(3));
    EXPECT_EQ(host_.prefs().GetInt("Trail", -1), 3);
    EXPECT_EQ(Playing(MenuHolder()), std::vector<int>{3});
    // Changes the saved choice behind the button's back while trail 3 is still playing. The second
    // click must write 3 again, so it may not stop early on the grounds that this trail is already
    // on.
    host_.prefs().SetInt("Trail", 9);
    Click(TrailButton(3));
    EXPECT_EQ(host_.prefs().GetInt("Trail", -1), 3);
    EXPECT_FALSE(WindowObject().activeSelf());
}

TEST_F(ShopButtonsTest, AnUnownedTrailOpensATrailOfferAtItsPrice) {
    OpenTab("Trails");
    Click(TrailButton(5));
    EXPECT_TRUE(WindowObject().activeSelf());
    EXPECT_EQ(Window().prefsKey, "TrailPurchased5");
    EXPECT_EQ(Window().cost, kTrails[5].price);
    // Opening the offer must not put the trail on; the choice is stored after a purchase.
    EXPECT_FALSE(host_.prefs().HasKey("Trail"));
}

TEST_F(ShopButtonsTest, BuyingTrailTwoPlaysItAloneInTheMenuPreview) {
    OpenTab("Trails");
    host_.prefs().SetInt("CoinWallet", 100);
    Click(TrailButton(2));
    Window().Yes();
    EXPECT_EQ(host_.prefs().GetInt("TrailPurchased2", 0), 1);
    EXPECT_EQ(host_.prefs().GetInt("Trail", -1), 2);
    // The purchase alone has to reach the menu's preview, with no second click on the button.
    EXPECT_EQ(Playing(MenuHolder()), std::vector<int>{2});
    driver_.Frame();
    EXPECT_FALSE(Shown(TrailButton(2), "Lock"));
}

}  // namespace
}  // namespace glissade::testing
