/*
 * Drives the colour picker of the cosmetics screen without a display, clicking cells, area buttons
 * and the purchase window. A chosen area and a clicked cell lead either to a colour being applied,
 * to a refusal message, or to an offer to buy. The tests follow the result into the live palette,
 * the shared block material and the stored preferences. Ownership and offers meet in one
 * preference key, which is the colour's own name. Clicks act at once, while locks, timers and key
 * presses are checked after frames have been run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cosmetics/area_handler.h"
#include "cosmetics/color_node.h"
#include "cosmetics/color_select_button.h"
#include "cosmetics/palettes.h"
#include "cosmetics/selected_colors.h"
#include "cosmetics/shared_materials.h"
#include "cosmetics_scene_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace glissade::testing {
namespace {

// The colour of the cell named "0-3", which the grid test pins, so that other tests can click that
// cell and expect this value.
constexpr engine::Color kRed{1, 0, 0, 1};

class ColorPickerTest : public CosmeticsSceneTest {
protected:
    // The base constructor has already loaded the scene and run a frame, so the tab's button
    // exists by now; opening the tab runs one more.
    ColorPickerTest() { OpenTab("Colours"); }

    // Looked up afresh on every call, so it stays valid after a test loads the scene again.
    AreaHandler& Handler() {
        return *At("MenuCanvas/ColorPalettePanel").GetComponent<AreaHandler>();
    }
    ScriptableColorPalette& Palette() { return CurrentPalette(); }
    // Grants a colour by writing its key directly, with no coins spent and no window opened.
    void Own(const char* name) { host_.prefs().SetInt(name, 1); }
    // Sets the area without its button, and it must come before the click, which colours whichever
    // area is chosen at that moment.
    void Choose(int area) { Handler().area = area; }
    bool MessageShown() { return At("CosmeticsOverlay/SameColorErrorWindow").activeInHierarchy(); }
    // The place among the picker's children, which is the order the grid lays them out in.
    int Position(std::string_view name) { return Cell(name).transform().GetSiblingIndex(); }
    bool Locked(std::string_view name) { return Cell(name).lockImage->gameObject().activeSelf(); }
};

TEST_F(ColorPickerTest, AFreshInstallStartsFromTheStandardColoursWithNothingStored) {
    EXPECT_EQ(Palette().cubeMain, StandardPalette().cubeMain);
    EXPECT_EQ(Palette().groundMain, StandardPalette().groundMain);
    EXPECT_EQ(SharedMaterials::Blocks()->GetColor("_Color0"), Palette().cubeMain);
    EXPECT_FALSE(host_.prefs().HasKey("SelectedColors"));
    for (const char* free : {"Black", "White", "Grey"})
        EXPECT_EQ(host_.prefs().GetInt(free, 0), 1) << free;
}

TEST_F(ColorPickerTest, TheGridHoldsTheFreeCellsFirstThenTheGeneratedOnes) {
    ASSERT_EQ(Picker().transform().childCount(), 168);
    EXPECT_EQ(Position("Black"), 0);
    EXPECT_EQ(Position("White"), 1);
    EXPECT_EQ(Position("Grey"), 2);
    EXPECT_EQ(Position("Grey-0"), 3);
    EXPECT_EQ(Cell("0-3").colorImage->color, kRed);
    EXPECT_TRUE(Locked("0-3"));
    EXPECT_FALSE(Locked("White"));
}

// Every cell's lock stands out from the cell it locks, the darkest greys and black included.
TEST_F(ColorPickerTest, EveryLockCanBeSeenOnItsCell) {
    // Weighted by how bright each channel looks to the eye, giving 0 for black and 1 for white.
    const auto brightness = [](engine::Color c) {
        return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    };
    for (engine::Transform* child : Picker().transform().children()) {
        const auto* cell = child->gameObject().GetComponent<ColorNode>();
        // Children that are not colour cells, and cells whose lock is hidden, have nothing to
        // compare.
        if (!cell || !cell->lockImage->gameObject().activeSelf()) continue;
        // The lock may be lighter or darker than its cell: on a cell of brightness 0.5 it must be
        // above 0.8 or below 0.2.
        EXPECT_GT(
            std::abs(brightness(cell->lockImage->color) - brightness(cell->colorImage->color)),
            0.3f)
            << cell->customColor.name;
    }
}

TEST_F(ColorPickerTest, AnOwnedColourColoursTheChosenAreaShowsItAndIsSaved) {
    Own("0-3");
    Choose(5);
    Click(Cell("0-3").gameObject());
    EXPECT_EQ(Palette().groundMain, kRed);
    EXPECT_EQ(SharedMaterials::Blocks()->GetColor("_Color7"), kRed);
    // Matches the start of the stored text, so it depends on the field's name, the order of its
    // parts and how 1.0 is written.
    EXPECT_NE(host_.prefs().GetString("SelectedColors", "").find("\"groundColor\":[{\"r\":1.0"),
              std::string::npos);
}

TEST_F(ColorPickerTest, BlockMainAndBorderMayNotBeTheSame) {
    const struct {
        int area;
        const char* cell;
        bool refused;
    } cases[] = {
        {0, "Black", true},   // the block border is black
        {1, "Grey", true},    // the block main colour is grey
        {0, "Grey", false},   // choosing the block main colour again is allowed
        {5, "Black", false},  // the ground may match the block border
        {2, "White", false},  // cube main may equal cube accent
    };
    // Set once, before the loop: a colour accepted in one case is still in the palette for the
    // cases after it.
    SetDefaultColors(Palette());
    for (const auto& c : cases) {
        // A copy, because Palette() returns a reference to the palette that the click changes.
        const ScriptableColorPalette before = Palette();
        // With the key gone, finding it after the click proves that this very click saved.
        host_.prefs().DeleteKey("SelectedColors");
        Choose(c.area);
        Click(Cell(c.cell).gameObject());
        EXPECT_EQ(MessageShown(), c.refused) << c.area << " " << c.cell;
        EXPECT_EQ(host_.prefs().HasKey("SelectedColors"), !c.refused) << c.area << " " << c.cell;
        if (c.refused) {
            EXPECT_EQ(Palette().cubeMain, before.cubeMain);
        }
        // No frame runs in this loop, so the message would never time out and would be taken for a
        // refusal in the next case.
        At("CosmeticsOverlay/SameColorErrorWindow").SetActive(false);
    }
}

TEST_F(ColorPickerTest, TheSameColourMessageHidesAfterTwoAndAHalfSecondsWithoutRestarting) {
    Choose(0);
    Click(Cell("Black").gameObject());
    // The second click lands at 2.0 seconds and the check at 2.6. A timer restarted by that click
    // would keep the message up until 4.5.
    driver_.RunFor(2.0f);
    Click(Cell("Black").gameObject());
    driver_.RunFor(0.6f);
    EXPECT_FALSE(MessageShown());
}

TEST_F(ColorPickerTest, AnUnownedColourOpensAColourOfferAtThePointer) {
    // The click is made on the button itself and carries no position, so the offer's arrow has to
    // take its start from the input's pointer.
    host_.input().SetMousePosition({120, 340});
    Click(Cell("140-5").gameObject());
    EXPECT_TRUE(WindowObject().activeSelf());
    EXPECT_EQ(Window().prefsKey, "140-5");
    EXPECT_EQ(Window().cost, 20);
    EXPECT_EQ(Window().arrowSpawn, engine::vec2(120, 340));
    EXPECT_TRUE(Window().sendArrow);
}

// What is bought is worn: the colour goes on the chosen area as the purchase is made.
TEST_F(ColorPickerTest, ABoughtColourColoursTheChosenArea) {
    // Exactly the price of a colour, the least that can pay for it.
    host_.prefs().SetInt("CoinWallet", 20);
    Choose(5);
    Click(Cell("0-3").gameObject());
    Window().Yes();
    EXPECT_EQ(host_.prefs().GetInt("0-3", 0), 1);
    EXPECT_EQ(Palette().groundMain, kRed);
    EXPECT_EQ(SharedMaterials::Blocks()->GetColor("_Color7"), kRed);
}

// An offered colour shows on the board before it is bought; "No" puts back the worn colour,
// and nothing of the preview is saved.
TEST_F(ColorPickerTest, AnOfferedColourShowsOnTheBoardUntilTheOfferIsDeclined) {
    Choose(5);
    // A free colour is applied and saved at once, which gives the preview a known worn colour and
    // saved text to be compared with.
    Click(Cell("Grey").gameObject());
    const engine::Color worn = Palette().groundMain;
    const std::string saved = host_.prefs().GetString("SelectedColors", "");
    Click(Cell("0-3").gameObject());
    EXPECT_EQ(SharedMaterials::Blocks()->GetColor("_Color7"), kRed);
    EXPECT_EQ(host_.prefs().GetString("SelectedColors", ""), saved);
    Click("CosmeticsOverlay/BuySkinWindow/NoButton");
    EXPECT_EQ(Palette().groundMain, worn);
    EXPECT_EQ(SharedMaterials::Blocks()->GetColor("_Color7"), worn);
    EXPECT_EQ(host_.prefs().GetString("SelectedColors", ""), saved);
    // Even a key holding 0 would count as owned, so the key must be absent, not merely zero.
    EXPECT_FALSE(host_.prefs().HasKey("0-3"));
}

// Colours owned when the picker is built gather behind the free cells; one bought while it
// shows stays under the finger, so tapping the same spot again applies it.
TEST_F(ColorPickerTest, OwnedColoursGatherBehindTheFreeCellsWhenThePickerIsBuilt) {
    const int spot = Position("40-2");
    Own("40-2");
    // The lock is checked after a frame, as the key was written behind the cell's back.
    driver_.Frame();
    EXPECT_FALSE(Locked("40-2"));
    EXPECT_EQ(Position("40-2"), spot) << "bought while the picker shows";
    Click(Cell("40-2").gameObject());
    EXPECT_EQ(Palette().cubeMain, Cell("40-2").customColor.color);

    Own("Grey-1");
    // Builds the screen again on the same host, so the keys written above are there when the new
    // cells are ordered.
    host_.LoadSceneNow(0);
    driver_.Frame();
    OpenTab("Colours");
    driver_.Frame();
    EXPECT_EQ(Position("Black"), 0);
    EXPECT_EQ(Position("Grey"), 2);
    // Either order of the two is accepted; as siblings cannot share an index, together they fill
    // places 3 and 4.
    EXPECT_TRUE(Position("40-2") == 3 || Position("40-2") == 4);
    EXPECT_TRUE(Position("Grey-1") == 3 || Position("Grey-1") == 4);
    // Laid out in the grid's fourth cell: three cells of 25 and their gaps of 2 to its left.
    EXPECT_EQ(Picker()
                  .transform()
                  .GetChild(3)
                  .gameObject()
                  .GetComponent<engine::RectTransform>()
                  ->anchoredPosition,
              engine::vec2(81, 0));
}

TEST_F(ColorPickerTest, OwnershipIsTheKeyAloneWhateverItsValue) {
    host_.prefs().SetInt("200-6", 0);
    driver_.Frame();
    EXPECT_FALSE(Locked("200-6"));
    Choose(6);
    // With the key present the click applies the colour instead of opening an offer, though the
    // stored value is 0.
    Click(Cell("200-6").gameObject());
    EXPECT_FALSE(WindowObject().activeSelf());
    EXPECT_EQ(Palette().groundBorder, Cell("200-6").customColor.color);
}

TEST_F(ColorPickerTest, AreaButtonsChooseTheAreaAndShowWhichIsChosen) {
    engine::GameObject& cube = At("MenuCanvas/ColorPalettePanel/ColoursPage/AreaButtons/Area Cube");
    Click(cube);
    driver_.Frame();
    EXPECT_EQ(Handler().area, 2);
    auto& button = *cube.GetComponent<ColorSelectButton>();
    EXPECT_EQ(cube.GetComponent<engine::Image>()->color, button.active);
    engine::GameObject& blocks =
        At("MenuCanvas/ColorPalettePanel/ColoursPage/AreaButtons/Area Blocks");
    EXPECT_EQ(blocks.GetComponent<engine::Image>()->color,
              blocks.GetComponent<ColorSelectButton>()->inactive);
}

TEST_F(ColorPickerTest, AnAreaOutsideTheSevenWritesNothingButStillSaves) {
    const ScriptableColorPalette before = Palette();
    // Areas run from 0 to 6, so this is the first number past the end.
    Choose(7);
    // Called directly, which leaves out the cell and its ownership check.
    Handler().SetColor(kRed);
    EXPECT_EQ(Palette().cubeMain, before.cubeMain);
    EXPECT_EQ(Palette().groundBorder, before.groundBorder);
    EXPECT_TRUE(host_.prefs().HasKey("SelectedColors"));
}

// F11 is the usual full-screen key on a desktop: a player pressing it gets no coins.
TEST_F(ColorPickerTest, F11FillsTheWalletWithFiveHundredCoinsOnlyForADeveloper) {
    host_.input().PressKey(engine::Key::f11);
    // The press is acted on during a frame; without one, the check below would pass whatever the
    // key did.
    driver_.Frame();
    EXPECT_FALSE(host_.prefs().HasKey("CoinWallet"));
    AreaHandler::developerShortcuts = true;
    host_.input().PressKey(engine::Key::f11);
    driver_.Frame();
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet", 0), 500);
}

}  // namespace
}  // namespace glissade::testing
