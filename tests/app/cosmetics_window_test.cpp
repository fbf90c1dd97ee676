#include <SDL.h>

#include <string>

#include "cosmetics/palettes.h"
#include "cosmetics/preset_palettes.h"
#include "platform/host/host.h"
#include "platform/ui/ui_layout.h"
#include "png_pixels.h"
#include "scenes/cosmetics_preview_scene.h"
#include "window_fixture.h"

namespace {

// A scene number the game's own table leaves free.
constexpr int kPreviewScene = 90;

// The shop's back button has bounced into place.
bool ShopArrived() {
    const engine::GameObject* back = engine::FindObject("BackButton");
    return back &&
           back->GetComponent<engine::RectTransform>()->anchoredPosition == engine::vec2(195, -20);
}

// The cosmetics screen in the real window: opened with a click on its button, a palette
// bought and applied with clicks, the store and the picture checked.
class CosmeticsWindowTest : public GameWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        app.host().scenes().Register(kPreviewScene, "CosmeticsPreview",
                                     glissade::BuildCosmeticsPreviewScene);
        app.host().scenes().Load(kPreviewScene);
        Frames(2);
    }

    // The screen as last drawn.
    PngPixels Snapshot(const char* name) { return PngPixels::Load(Screenshot(name)); }
};

TEST_F(CosmeticsWindowTest, APaletteIsBoughtAndAppliedWithClicks) {
    const glissade::ScriptableColorPalette& ocean = glissade::PresetPalettes()[1];
    ASSERT_EQ(ocean.name, "Ocean Palette");
    engine::PreferenceStore& prefs = app.host().prefs();
    prefs.SetInt("CoinWallet", ocean.cost + 5);
    Click("CosmeticsButton");
    ASSERT_TRUE(FramesUntil(ShopArrived));
    Click("Palette Ocean Palette");
    ASSERT_NE(engine::FindObject("BuySkinWindow"), nullptr) << "the purchase window opened";
    Snapshot("cosmetics_purchase_window.png");
    Click("YesButton");
    EXPECT_EQ(prefs.GetInt("Ocean Palette", 0), 1);
    EXPECT_EQ(prefs.GetInt("CoinWallet", 0), 5);
    EXPECT_EQ(engine::FindObject("BuySkinWindow"), nullptr);
    EXPECT_EQ(glissade::CurrentPalette().cubeMain, ocean.cubeMain) << "what is bought is worn";
    EXPECT_TRUE(prefs.HasKey("SelectedColors"));
    Click("ColoursTab");
    Frames(3);
    const PngPixels png = Snapshot("cosmetics_screen.png");
    ASSERT_EQ(png.width, 540);
    // The light panels fill much of the screen; the blocks' area swatch shows the bought
    // palette's block colour and the preview cube its cube colour.
    EXPECT_GT(png.ShareNear({0.98f, 0.98f, 0.99f, 1}, 0.05f), 0.1f);
    engine::GameObject* blocks = engine::FindObject("Area Blocks");
    ASSERT_NE(blocks, nullptr);
    const engine::vec2 swatch =
        engine::ScreenRectOf(
            *blocks->transform().Find("Swatch")->gameObject().GetComponent<engine::RectTransform>())
            .centre();
    const engine::Color shown =
        png.At(static_cast<int>(swatch.x), png.height - 1 - static_cast<int>(swatch.y));
    EXPECT_LT(glm::distance(engine::vec3(shown), engine::vec3(ocean.cubeMain)), 0.05f);
    EXPECT_GT(png.ShareNear(ocean.playerMain, 0.1f), 0.0005f);
}

TEST_F(CosmeticsWindowTest, ATrailIsPreviewedBoughtAndWornWithClicks) {
    engine::PreferenceStore& prefs = app.host().prefs();
    prefs.SetInt("CoinWallet", 100);
    const PngPixels mainScreen = Snapshot("cosmetics_main_screen.png");
    Click("CosmeticsButton");
    ASSERT_TRUE(FramesUntil(ShopArrived));
    Click("TrailsTab");
    Click("TrailButton 2");
    Frames(30);
    Snapshot("cosmetics_trail_offer.png");
    Click("YesButton");
    EXPECT_EQ(prefs.GetInt("Trail", -1), 2);
    EXPECT_EQ(prefs.GetInt("TrailPurchased2", 0), 1);
    EXPECT_EQ(prefs.GetInt("CoinWallet", -1), 0);
    Frames(30);
    const PngPixels worn = Snapshot("cosmetics_trail_worn.png");
    // The main screen shows only the wallet of the shop's light panels.
    EXPECT_LT(mainScreen.ShareNear({0.98f, 0.98f, 0.99f, 1}, 0.05f), 0.06f);
    EXPECT_GT(worn.ShareNear({0.98f, 0.98f, 0.99f, 1}, 0.05f), 0.1f);
}

// Each tab shows its own page in the same place; a page left behind keeps no button under
// the pointer. Each case finds a button on its tab, then clicks its place from another tab,
// where nothing is drawn over it, and lastly from its own tab, where it opens its offer.
TEST_F(CosmeticsWindowTest, AButtonOfAHiddenTabTakesNoClick) {
    engine::PreferenceStore& prefs = app.host().prefs();
    prefs.SetInt("CoinWallet", 500);
    Click("CosmeticsButton");
    ASSERT_TRUE(FramesUntil(ShopArrived));
    const struct {
        const char* tab;
        const char* button;
        const char* clickedFrom;
    } cases[] = {{"Trails", "TrailButton 5", "Palettes"},
                 {"Colours", "ColorPicker", "Trails"},
                 {"Palettes", "Palette Night Palette", "Trails"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Click((std::string(c.tab) + "Tab").c_str());
        Frames(2);
        Snapshot((std::string("cosmetics_tab_") + c.tab + ".png").c_str());
        engine::GameObject* button = engine::FindObject(c.button);
        ASSERT_NE(button, nullptr) << "shown with its tab";
        // The picker's last cell, a locked colour on the row below the trail buttons.
        if (std::string(c.button) == "ColorPicker") {
            const auto cells = button->transform().children();
            button = &cells.back()->gameObject();
        }
        const engine::vec2 at =
            engine::ScreenRectOf(*button->GetComponent<engine::RectTransform>()).centre();
        Click((std::string(c.clickedFrom) + "Tab").c_str());
        Frames(2);
        EXPECT_EQ(engine::FindObject(c.button), nullptr) << "hidden with its tab";
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frames(2);
        EXPECT_EQ(engine::FindObject("BuySkinWindow"), nullptr) << "from " << c.clickedFrom;
        Click((std::string(c.tab) + "Tab").c_str());
        Frames(2);
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frames(2);
        ASSERT_NE(engine::FindObject("BuySkinWindow"), nullptr) << "the place was the button's";
        Click("NoButton");
        Frames(2);
    }
    EXPECT_EQ(prefs.GetInt("CoinWallet", -1), 500);
}

// The shop opened from the game's own main menu hides the main screen: a click where the
// "Create" button was used to open the editor from inside the shop.
class MenuShopWindowTest : public GameWindowTest {};

TEST_F(MenuShopWindowTest, AClickWhereTheHiddenCreateButtonWasDoesNotOpenTheEditor) {
    ASSERT_TRUE(app.Start());
    Frames(2);
    engine::GameObject* create = engine::FindObject("EditorButton");
    ASSERT_NE(create, nullptr);
    Click("ShopButton");
    ASSERT_TRUE(FramesUntil(ShopArrived));
    // Where the button would show now that its panel has slid up for the shop.
    const engine::vec2 createAt =
        engine::ScreenRectOf(*create->GetComponent<engine::RectTransform>()).centre();
    ASSERT_GT(createAt.y, 0.0f);
    ASSERT_LT(createAt.y, 960.0f) << "on screen";
    EXPECT_EQ(engine::FindObject("EditorButton"), nullptr);
    EXPECT_EQ(engine::FindObject("PlayButton"), nullptr);
    EXPECT_EQ(engine::FindObject("Title"), nullptr);
    Mouse(SDL_MOUSEMOTION, createAt);
    Mouse(SDL_MOUSEBUTTONDOWN, createAt);
    Mouse(SDL_MOUSEBUTTONUP, createAt);
    Frames(5);
    EXPECT_EQ(app.host().scenes().activeIndex(), 0) << "the editor must not open";
    ASSERT_NE(engine::FindObject("BackButton"), nullptr) << "still in the shop";
    Click("BackButton");
    Frames(90);
    EXPECT_NE(engine::FindObject("EditorButton"), nullptr) << "the main screen is back";
}

// A window wider than tall shows more of the canvas at its sides: the shop's panels, parked
// beside the main screen, once showed at its edge.
class WideMenuWindowTest : public GameWindowTest {
protected:
    WideMenuWindowTest()
        : GameWindowTest([](glissade::AppOptions& options) {
              options.size = {1280, 720};
          }) {}
};

TEST_F(WideMenuWindowTest, TheShopsParkedPanelsStayOutOfSight) {
    ASSERT_TRUE(app.Start());
    Frames(2);
    const float width = static_cast<float>(app.window().drawableSize().x);
    for (const char* name : {"ColorPalettePanel", "TrailPanel"}) {
        engine::GameObject* panel = engine::FindObject(name);
        ASSERT_NE(panel, nullptr) << name;
        const engine::ScreenRect shown =
            engine::ScreenRectOf(*panel->GetComponent<engine::RectTransform>());
        EXPECT_TRUE(shown.max.x < 0.0f || shown.min.x > width)
            << name << " spans " << shown.min.x << " to " << shown.max.x << " of " << width;
    }
}

}  // namespace
