/*
 * Checks how the seven colours of a palette are saved to and loaded from the SelectedColors entry
 * of the prefs store. Loading has three outcomes: a good value restores the saved colours, a
 * missing key gives the standard palette without a log line, and an unreadable value gives the
 * grey defaults with one log line. The tests load into a palette that already holds other colours,
 * so a field that loading skipped would show up in the comparison.
 */
#include "cosmetics/selected_colors.h"

#include <gtest/gtest.h>

#include "cosmetics/color_set.h"
#include "cosmetics/palettes.h"
#include "platform/core/log.h"
#include "platform/host/host.h"

namespace glissade {
namespace {

// The seven colours all differ and none is opaque, so swapped fields or a dropped alpha change the
// result of a comparison.
ScriptableColorPalette SeeThroughPalette() {
    return {.name = "Test",
            .paletteName = "Test",
            .cubeMain = {0.1f, 0.2f, 0.3f, 0.4f},
            .cubeBorder = {0.5f, 0.6f, 0.7f, 0.8f},
            .playerMain = {0.9f, 0.15f, 0.25f, 0.35f},
            .playerBorder = {0.45f, 0.55f, 0.65f, 0.75f},
            .playerAccent = {0.85f, 0.95f, 0.05f, 0.0f},
            .groundMain = {1, 0, 1, 0.5f},
            .groundBorder = {0, 1, 0, 0.25f}};
}

// Leaves out name and paletteName, so palettes compare by colour alone. The fixed order makes a
// colour that landed in the wrong field count as a difference.
std::vector<engine::Color> Colors(const ScriptableColorPalette& p) {
    return {p.cubeMain,     p.cubeBorder, p.playerMain,  p.playerBorder,
            p.playerAccent, p.groundMain, p.groundBorder};
}

ScriptableColorPalette DefaultColors() {
    ScriptableColorPalette palette;
    SetDefaultColors(palette);
    return palette;
}

class SelectedColorsTest : public ::testing::Test {
protected:
    // The save and load functions take no store argument, yet their results appear in this host's
    // prefs, so the host has to exist before either is called.
    engine::Host host_;
};

TEST_F(SelectedColorsTest, SavingAndLoadingRestoresAllSevenColoursWithAlpha) {
    SaveSelectedColors(SeeThroughPalette());
    ScriptableColorPalette loaded = DefaultColors();
    LoadSelectedColors(loaded);
    EXPECT_EQ(Colors(loaded), Colors(SeeThroughPalette()));
}

TEST_F(SelectedColorsTest, TheStoredFormNamesItsMembersInOrder) {
    SaveSelectedColors(DefaultColors());
    const std::string json = host_.prefs().GetString("SelectedColors", "");
    const auto block = json.find("\"blockColor\"");
    const auto player = json.find("\"playerColor\"");
    const auto ground = json.find("\"groundColor\"");
    ASSERT_NE(block, std::string::npos);
    EXPECT_LT(block, player);
    EXPECT_LT(player, ground);
    // Pins the exact text of a colour: members in the order r, g, b, a, no spaces, and a whole
    // number written as 1.0. Values already stored by players depend on this form.
    EXPECT_NE(json.find(R"({"r":0.5,"g":0.5,"b":0.5,"a":1.0})"), std::string::npos) << json;
}

// A fresh install plays in the standard palette, not in the grey fallback, where walls and
// floor are hard to tell apart.
TEST_F(SelectedColorsTest, WithNothingStoredTheStandardColoursAreUsedQuietly) {
    engine::LogCapture log;
    ScriptableColorPalette palette = SeeThroughPalette();
    LoadSelectedColors(palette);
    EXPECT_EQ(Colors(palette), Colors(StandardPalette()));
    // Without this check the one above would prove little: if both palettes were equal, it could
    // not tell which of them was loaded.
    EXPECT_NE(Colors(palette), Colors(DefaultColors()));
    EXPECT_EQ(palette.name, "Test") << "only the colours are copied";
    EXPECT_TRUE(log.lines().empty());
    // Loading only reads; falling back to the standard colours must not store them as if the
    // player had chosen them.
    EXPECT_FALSE(host_.prefs().HasKey("SelectedColors"));
}

// Channels out of range, or too large for a float, are clamped as they are read, so that what
// is saved afterwards reads back the same on the next start.
TEST_F(SelectedColorsTest, ChannelsOutOfRangeAreClampedWhenReadAndSurviveTheNextSave) {
    // 1e39 is beyond the largest float, about 3.4e38, so it has to be clamped before it is
    // narrowed. The value 0.25 lies inside the range and must come through unchanged.
    const struct {
        const char* written;
        float read;
    } cases[] = {{"1e39", 1.0f}, {"1.1", 1.0f}, {"-1e39", 0.0f}, {"-0.2", 0.0f}, {"0.25", 0.25f}};
    for (const auto& [written, read] : cases) {
        SCOPED_TRACE(written);
        const std::string colour = std::string(R"({"r":)") + written + R"(,"g":0.5,"b":0,"a":1})";
        // Short strings, built once a case.
        // NOLINTBEGIN(performance-inefficient-string-concatenation)
        std::string stored = R"({"blockColor":[)" + colour + "," + colour + R"(],"playerColor":[)" +
                             colour + "," + colour + "," + colour + R"(],"groundColor":[)" +
                             colour + "," + colour + "]}";
        // NOLINTEND(performance-inefficient-string-concatenation)
        host_.prefs().SetString("SelectedColors", stored);
        engine::LogCapture log;
        ScriptableColorPalette palette = SeeThroughPalette();
        LoadSelectedColors(palette);
        EXPECT_TRUE(log.lines().empty());
        // Checks the first and the last of the seven colours, which come from the first entry of
        // blockColor and the last entry of groundColor.
        EXPECT_EQ(palette.cubeMain, engine::Color(read, 0.5f, 0, 1));
        EXPECT_EQ(palette.groundBorder, engine::Color(read, 0.5f, 0, 1));
        // Saves the clamped colours, not the text written above: 1.1 was read as 1, is stored as 1
        // and reads back as 1.
        SaveSelectedColors(palette);
        ScriptableColorPalette again = DefaultColors();
        LoadSelectedColors(again);
        EXPECT_EQ(Colors(again), Colors(palette));
    }
}

TEST_F(SelectedColorsTest, AnUnreadableValueGivesTheDefaultsOneLogLineAndKeepsOtherData) {
    // The values fail at different depths: broken JSON, a list where an object belongs, colour
    // lists that are too short, a channel that is no number, and a number in place of a list. One
    // of them has a complete blockColor but only two of the three player colours. Its white and
    // black blocks must not reach the palette, because loading takes all seven colours or none.
    const char* unreadable[] = {
        "",
        "{not json",
        "[1,2,3]",
        R"({"blockColor":[{"r":1,"g":1,"b":1,"a":1}],"playerColor":[],"groundColor":[]})",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one value over two lines
        R"({"blockColor":[{"r":1,"g":1,"b":1,"a":1},{"r":0,"g":0,"b":0,"a":1}],)"
        R"("playerColor":[{"r":1,"g":1,"b":1,"a":1},{"r":1,"g":1,"b":1,"a":1}],"groundColor":[]})",
        R"({"blockColor":[{"r":"red"}],"playerColor":[],"groundColor":[]})",
        R"({"blockColor":5,"playerColor":[],"groundColor":[]})",
    };
    for (const char* stored : unreadable) {
        host_.prefs().SetString("SelectedColors", stored);
        // Stands for the player's other data, which a bad colour value must not wipe.
        host_.prefs().SetInt("CoinWallet", 70);
        engine::LogCapture log;
        ScriptableColorPalette palette = SeeThroughPalette();
        LoadSelectedColors(palette);
        EXPECT_EQ(Colors(palette), Colors(DefaultColors())) << stored;
        // One bad value gives one line, not one for each colour that could not be read.
        ASSERT_EQ(log.lines().size(), 1u) << stored;
        EXPECT_TRUE(log.lines()[0].starts_with("SelectedColors unreadable")) << log.lines()[0];
        EXPECT_EQ(host_.prefs().GetInt("CoinWallet", 0), 70);
        SaveSelectedColors(palette);
        // Saving has to replace the bad text, so that the next load no longer falls back.
        EXPECT_TRUE(ParseColorSet(host_.prefs().GetString("SelectedColors", "")).colors)
            << "the next save writes a good value";
    }
}

}  // namespace
}  // namespace glissade
