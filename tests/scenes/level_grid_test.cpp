/*
 * Plays three copies of a one-swipe level through the game's own screens to check how wins are
 * rated and paid, and how the stored level moves on. Scenes 4, 5 and 6 hold levels 1, 2 and 3, and
 * for the grid the "Level" preference is the scene of the first level not yet won. A test sets the
 * preferences before it opens a scene, because the screens read them, then wins by swipes and
 * reads back the preferences and the texts shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "level_aids_fixture.h"
#include "platform/ui/text.h"
#include "play/star_rating.h"

namespace glissade::testing {
namespace {

// Won by one swipe right; up and down waste two swipes without winning.
const std::vector<std::string_view> kRoomLevel = {"############", "#..........#", "#.P.ooooo.G#",
                                                  "############"};

class LevelGridTest : public LevelAidsTest {
protected:
    LevelGridTest() { UseLevels({kRoomLevel, kRoomLevel, kRoomLevel}); }

    // Needs a level scene already open. The swipes must end in a win, otherwise the wait for the
    // victory panel runs out after 10 seconds of game time and fails.
    void WinWith(std::string_view swipes) {
        ASSERT_TRUE(driver_.RunUntil([this] { return CubeTakesSwipes(); }, 10.0f, kFrame));
        Swipes(swipes);
        ASSERT_TRUE(driver_.RunUntil([] { return engine::FindObject("VictoryPanel") != nullptr; },
                                     10.0f, kFrame));
        driver_.Frame(kFrame);
    }
    // The default of -1 tells a missing key from a stored scene.
    int StoredLevel() { return host_.prefs().GetInt("Level", -1); }
    void OpenGrid() {
        Open(0);
        ClickOn("LevelsButton");
    }
};

TEST(StarsForSwipes, ThreeAtParTwoWithinTwoMoreOneBeyond) {
    const int par = 12;
    // With par 12, 11 and 12 swipes earn three stars, 13 and 14 two, and from 15 on one: both
    // edges of each band are tried.
    const std::pair<int, int> cases[] = {{11, 3}, {12, 3}, {13, 2}, {14, 2}, {15, 1}, {40, 1}};
    for (const auto& [swipes, stars] : cases)
        EXPECT_EQ(StarsForSwipes(swipes, par), stars) << swipes;
}

// The first win pays in full; a replay pays one coin for each star it adds to the best, so
// winning a level again and again earns nothing more.
TEST_F(LevelGridTest, AWinIsRatedByItsSwipesAndAReplayPaysOnlyItsNewStars) {
    struct Case {
        const char* swipes;
        int earned;
        int best;
        const char* shown;
        int paid;
    };
    // The rows build on each other, so their order matters. Par is 1: five swipes earn one star
    // and the first win pays 5, three swipes raise the best to 2 and pay 1, one swipe raises it to
    // 3 and pays 1. The wallet reads 5, 6, 7 and then stays at 7, and the last row shows that a
    // worse replay keeps the best at 3.
    const Case cases[] = {
        {"ududr", 1, 1, "5 swipes  \u00b7  par 1", 5}, {"udr", 2, 2, "3 swipes  \u00b7  par 1", 1},
        {"r", 3, 3, "1 swipe  \u00b7  par 1", 1},      {"r", 3, 3, "1 swipe  \u00b7  par 1", 0},
        {"udr", 2, 3, "3 swipes  \u00b7  par 1", 0},
    };
    int wallet = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swipes);
        Open(4);
        WinWith(c.swipes);
        wallet += c.paid;
        EXPECT_EQ(host_.prefs().GetInt("Stars1", 0), c.best);
        EXPECT_EQ(host_.prefs().GetInt("CoinWallet", 0), wallet);
        EXPECT_EQ(Find("VictoryStars").GetComponent<engine::Text>()->text, StarsText(c.earned));
        EXPECT_EQ(Find("VictorySwipes").GetComponent<engine::Text>()->text, c.shown);
        EXPECT_EQ(Find("CoinsWon")
                      .transform()
                      .Find("Amount")
                      ->gameObject()
                      .GetComponent<engine::Text>()
                      ->text,
                  "+" + std::to_string(c.paid));
    }
}

TEST_F(LevelGridTest, TheGridShowsEachLevelsStateAndStars) {
    host_.prefs().SetInt("Level", 5);
    host_.prefs().SetInt("Stars1", 2);
    OpenGrid();
    EXPECT_EQ(Find("Level1Cell").GetComponentInChildren<engine::Text>()->text, "1");
    EXPECT_EQ(Find("Level2Cell").GetComponentsInChildren<engine::Text>()[1]->text, "");
    // Stays false when the cell has no child named "Lock", so a missing lock fails the test just
    // as a hidden one does.
    bool locked = false;
    for (engine::Transform* child : Find("Level3Cell").transform().children()) {
        if (child->gameObject().name() == "Lock") locked = child->gameObject().activeSelf();
    }
    EXPECT_TRUE(locked);
    EXPECT_EQ(Find("Level1Cell").GetComponentsInChildren<engine::Text>()[1]->text, StarsText(2));
}

TEST_F(LevelGridTest, ALockedLevelRefusesToStart) {
    host_.prefs().SetInt("Level", 5);
    OpenGrid();
    ClickOn("Level3Cell");
    EXPECT_EQ(AfterLoad(), 0);
    ClickOn("Level2Cell");
    EXPECT_EQ(AfterLoad(), 5);
}

TEST_F(LevelGridTest, ReplayingFinishedLevelsLeavesLevelUntilTheNextUnplayedIsWon) {
    host_.prefs().SetInt("Level", 6);
    OpenGrid();
    ClickOn("Level1Cell");
    ASSERT_EQ(AfterLoad(), 4);
    WinWith("r");
    EXPECT_EQ(StoredLevel(), 6);
    // On through the victory panel: level 2 is finished too, level 3 is the next one.
    ClickOn("NextLevelButton");
    ASSERT_EQ(AfterLoad(), 5);
    WinWith("r");
    EXPECT_EQ(StoredLevel(), 6);
    ClickOn("NextLevelButton");
    ASSERT_EQ(AfterLoad(), 6);
    WinWith("r");
    EXPECT_EQ(StoredLevel(), 7);
}

// Without the grid the stored level counts on from its own value, whatever scene is won.
TEST_F(LevelGridTest, ThePlayButtonsRoadIsUnchanged) {
    host_.prefs().SetInt("Level", 4);
    Open(0);
    ClickOn("PlayButton");
    ASSERT_EQ(AfterLoad(), 4);
    WinWith("r");
    EXPECT_EQ(StoredLevel(), 5);
    // The scene won is 5 while 6 is stored. Counting from the stored value gives 7; the same win
    // reached through the grid would leave 6.
    host_.prefs().SetInt("Level", 6);
    Open(5);
    WinWith("r");
    EXPECT_EQ(StoredLevel(), 7);
}

}  // namespace
}  // namespace glissade::testing
