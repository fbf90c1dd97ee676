/*
 * Checks what the editor tells a player about a level, first through plain functions and then
 * through the window that shows it. NeedsOfLevel() counts the pieces in a level code,
 * VerdictOfLevel() searches for the shortest win, and ConditionsText() turns both into the report.
 * The search has a limit, so a verdict can be a number of swipes, no win or undecided, and the
 * report has a further wording for a verdict that has not arrived yet. In the window the solver
 * works beside the main thread, so those tests run frames until the expected words appear.
 */
#include <gtest/gtest.h>

#include <string>

#include "crowded_board.h"
#include "editor/conditions_report.h"
#include "editor/level_conditions.h"
#include "editor_fixture.h"
#include "play/solver/board_model.h"
#include "play/solver/solver.h"

namespace glissade::testing {
namespace {

// Cube and goal are yes or no, so a second cube changes nothing, while coins are counted up to
// five: the last case places seven and gets 5.
TEST(LevelConditionsTest, TheNeedsFollowTheBoardRules) {
    const struct {
        const char* what;
        std::string code;
        bool cube, goal;
        int coins;
    } cases[] = {
        {"empty board", CodeWith({}), false, false, 0},
        {"complete", OneSwipeLevel(), true, true, 5},
        {"two cubes count once", CodeWith({{0, kCube}, {5, kCube}, {7, kGoal}, {8, kCoin}}), true,
         true, 1},
        {"coins after the fifth are refused",
         CodeWith(
             {{0, kCoin}, {1, kCoin}, {2, kCoin}, {3, kCoin}, {4, kCoin}, {5, kCoin}, {6, kCoin}}),
         false, false, 5},
    };
    for (const auto& c : cases) {
        const LevelNeeds needs = NeedsOfLevel(c.code);
        EXPECT_EQ(needs.hasCube, c.cube) << c.what;
        EXPECT_EQ(needs.hasGoal, c.goal) << c.what;
        EXPECT_EQ(needs.coins, c.coins) << c.what;
    }
}

TEST(LevelConditionsTest, TheVerdictSaysWhetherAndInHowManySwipesTheBoardIsWon) {
    EXPECT_EQ(VerdictOfLevel(OneSwipeLevel()).swipes, 1);
    EXPECT_EQ(VerdictOfLevel(CodeWith({})).swipes, std::nullopt);
    // Everything is there, but the wall keeps the cube from the goal.
    std::string walled = OneSwipeLevel();
    // A level code has one character for each slot, the digit of its block. The wall replaces the
    // first coin, in slot 49, and the next line puts a coin in slot 56 to bring the count back to
    // five, so the level fails for the wall and not for a missing coin.
    walled[kRow4 + 1] = '0' + kWall;
    walled[kRow4 + 8] = '0' + kCoin;
    EXPECT_EQ(NeedsOfLevel(walled).coins, 5);
    EXPECT_EQ(VerdictOfLevel(walled).swipes, std::nullopt);
}

TEST(LevelConditionsTest, ACrowdedBoardIsLeftUndecidedInsteadOfSearchedForSeconds) {
    const std::string crowded = CrowdedBoard();
    // With all the pieces there, the undecided verdict below must come from the search reaching
    // its limit and not from an unmet need.
    ASSERT_TRUE(NeedsOfLevel(crowded).met());
    const LevelVerdict verdict = VerdictOfLevel(crowded);
    EXPECT_TRUE(verdict.undecided);
    EXPECT_EQ(verdict.swipes, std::nullopt);
    EXPECT_NE(ConditionsText(NeedsOfLevel(crowded), verdict).find("test-play it"),
              std::string::npos);
}

TEST(BoundedSolverTest, TheLimitOnlyDecidesWhetherTheSearchMayAnswer) {
    const BoardModel board = *BoardModel::FromLevelCode(OneSwipeLevel());
    // A limit of 1 is too small even for a board won in one swipe, so the search has to report
    // that it gave up. With 1000 it finishes and must agree with the search that has no limit.
    EXPECT_TRUE(FindShortestSolution(board, 1).undecided);
    const BoundedSolution enough = FindShortestSolution(board, 1000);
    EXPECT_FALSE(enough.undecided);
    EXPECT_EQ(enough.swipes, FindShortestSolution(board));
    // A board that cannot be won is never undecided.
    EXPECT_FALSE(FindShortestSolution(*BoardModel::FromLevelCode(CodeWith({})), 1).undecided);
}

TEST(LevelConditionsTest, TheTextNamesWhatIsMissingAndTheVerdict) {
    // The three calls cover the three kinds of verdict: an empty LevelVerdict means no win was
    // found, {1} a win in one swipe, and nullopt that the solver has not answered yet.
    const std::string empty = ConditionsText(NeedsOfLevel(CodeWith({})), LevelVerdict{});
    EXPECT_NE(empty.find("a cube"), std::string::npos);
    EXPECT_NE(empty.find("0 placed"), std::string::npos);
    EXPECT_NE(empty.find("cannot be won yet"), std::string::npos);
    const std::string won = ConditionsText(NeedsOfLevel(OneSwipeLevel()), LevelVerdict{1});
    // The full stop belongs to the check, since "1 swipes." would not match.
    EXPECT_NE(won.find("can be won in 1 swipe."), std::string::npos);
    const std::string pending = ConditionsText(NeedsOfLevel(OneSwipeLevel()), std::nullopt);
    EXPECT_NE(pending.find("Checking"), std::string::npos);
}

TEST(LevelConditionsTest, AWinnableBoardShowsTheSolversDifficultyFigures) {
    const LevelVerdict verdict = VerdictOfLevel(OneSwipeLevel());
    // Stops here when there are no figures, because the lines below read them.
    ASSERT_TRUE(verdict.difficulty);
    EXPECT_EQ(verdict.difficulty->shortest, 1);
    const std::string text = ConditionsText(NeedsOfLevel(OneSwipeLevel()), verdict);
    // The expected words are built from the verdict's own numbers, so this checks that the report
    // passes them on, not how large they should be.
    const std::string figures =
        "Difficulty: " + std::to_string(verdict.difficulty->statesSearched) + " states searched, " +
        std::to_string(verdict.difficulty->deadEndCells) + " dead-end cells.";
    EXPECT_NE(text.find(figures), std::string::npos) << text;
    // A search that was cut short has no complete figures to show, so the verdict carries none.
    EXPECT_FALSE(VerdictOfLevel(CrowdedBoard()).difficulty);
}

class ConditionsWindowTest : public EditorTest {
protected:
    // Row 15, between the window and the editor's menu.
    static constexpr int kBelowTheWindow = 180;

    // Looks the window up again at each call, so it gives the text of the moment. The window must
    // be open, as the object found is used directly.
    static std::string Report() {
        return engine::FindObject("ConditionsWindow")
            ->GetComponent<ConditionsReport>()
            ->report->text;
    }
    // The solver may answer some frames after an edit, so a single look at the report would be too
    // early.
    bool ReportSays(const std::string& words) {
        return FramesUntil([&] { return Report().find(words) != std::string::npos; });
    }
};

// The level lies below the window, where the player can still reach the board.
TEST_F(ConditionsWindowTest, TheWindowFollowsTheEditsWithTheSolversVerdict) {
    OpenEditor(OneSwipeLevel(kBelowTheWindow));
    Click("ConditionsButton");
    ASSERT_TRUE(engine::FindObject("ConditionsWindow"));
    EXPECT_TRUE(ReportSays("can be won in 1 swipe."));

    // Removing a coin: the goal no longer opens.
    MouseDown(PixelOf(kBelowTheWindow + 3), 1);
    MouseUp(1);
    EXPECT_TRUE(ReportSays("cannot be won yet"));
    // Slot 183 held the third of the five coins in slots 181 to 185, which leaves four.
    EXPECT_NE(Report().find("4 placed"), std::string::npos);

    Click("CloseConditions");
    EXPECT_FALSE(engine::FindObject("ConditionsWindow"));
}

// The board has a cube, a wall and a goal in slots 48 to 50 and no coins, so it fails both on its
// needs and on its layout. Test play must start all the same.
TEST_F(ConditionsWindowTest, TheTestPlayButtonWorksOnABoardThatCannotBeWon) {
    const std::string walledOff =
        CodeWith({{kRow4, kCube}, {kRow4 + 1, kWall}, {kRow4 + 2, kGoal}});
    OpenEditor(walledOff);
    Click("ConditionsButton");
    EXPECT_TRUE(ReportSays("cannot be won yet"));
    Click("CloseConditions");
    Click("TestPlayButton");
    EXPECT_EQ(host_.scenes().activeIndex(), kTestPlayScene);
    // OpenEditor() stored this same code, so the check shows that starting the test play hands on
    // the level unchanged.
    EXPECT_EQ(host_.prefs().GetString("Seed", ""), walledOff);
}

}  // namespace
}  // namespace glissade::testing
