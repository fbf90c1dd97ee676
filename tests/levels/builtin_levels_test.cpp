/*
 * Holds the levels file against the solver, the board, the difficulty plan and a replay in the
 * game. Entries loads the file, Levels takes the codes out of it and Solutions searches them, so
 * index n means the same level in the three lists, and messages call it n + 1. Curve opens the
 * same file again for the plan lines in its comments. An empty solution stands for a level that
 * cannot be solved, and the tests treat it so.
 */
#include "board/builtin_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board_snapshot.h"
#include "common/block_kind.h"
#include "common/level_code.h"
#include "levels/planned_curve.h"
#include "play/solver/board_model.h"
#include "play/solver/difficulty.h"
#include "play/solver/solver.h"
#include "replay.h"

namespace glissade::testing {
namespace {

const std::string kLevelsFile = GLISSADE_ASSETS_DIR "/levels/builtin.txt";

// The file is read on the first call. If loading throws, the static stays unset, so that test
// fails and the next caller tries again.
const std::vector<BuiltinLevelEntry>& Entries() {
    static const std::vector<BuiltinLevelEntry> entries = LoadBuiltinLevels(kLevelsFile);
    return entries;
}

const std::vector<std::string>& Levels() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> found;
        for (const BuiltinLevelEntry& entry : Entries())
            found.push_back(entry.code);
        return found;
    }();
    return codes;
}

// The shortest solution of each level, empty where there is none; searched once for all tests.
const std::vector<std::vector<Direction>>& Solutions() {
    static const std::vector<std::vector<Direction>> solutions = [] {
        std::vector<std::vector<Direction>> found;
        for (const std::string& code : Levels()) {
            const auto board = BoardModel::FromLevelCode(code);
            // A code the board model refuses ends up as an empty solution too, just like a board
            // without a way to win. The par test alone would accept such a level with par 0; the
            // test of planned swipes is the one that reports it.
            const auto solution = board ? FindShortestSolution(*board) : std::nullopt;
            found.push_back(solution.value_or(std::vector<Direction>{}));
        }
        return found;
    }();
    return solutions;
}

std::vector<PlannedRange> Curve() {
    std::ifstream file(kLevelsFile);
    return ReadPlannedCurve(file);
}

// A code that does not decode is counted on a default LevelBoard instead of throwing, so the
// caller fails on the number and can still name the level.
int Count(const std::string& code, BlockKind kind) {
    return BoardOfLevelCode(code).value_or(LevelBoard{}).Count(kind);
}

// The blocks beyond walls that a board uses.
std::set<BlockKind> SpecialKinds(const std::string& code) {
    std::set<BlockKind> kinds;
    for (BlockKind kind : {BlockKind::stopper, BlockKind::directionChange, BlockKind::oneTimePass,
                           BlockKind::oneDirectionPass}) {
        if (Count(code, kind) > 0) kinds.insert(kind);
    }
    return kinds;
}

std::string LevelName(std::size_t index) {
    return "level " + std::to_string(index + 1);
}

TEST(BuiltinLevels, ThereAreAtLeastSixty) {
    EXPECT_GE(Levels().size(), 60u);
}

// Read into the board model, laid out on the game's own board and stored again, every
// level comes back digit for digit.
TEST(BuiltinLevels, EachCodeComesBackFromTheBoardUnchanged) {
    for (std::size_t n = 0; n < Levels().size(); ++n) {
        SCOPED_TRACE(LevelName(n));
        const auto board = BoardOfLevelCode(Levels()[n]);
        // Stops the test here, because the next lines dereference the optional.
        ASSERT_TRUE(board);
        EXPECT_EQ(board->LevelCode(), Levels()[n]);
        EXPECT_EQ(DecodeBoard(Levels()[n]), *board);
    }
}

// The par is what the stars are measured against: it must be the solver's figure.
TEST(BuiltinLevels, EachParIsTheLengthOfTheShortestSolution) {
    for (std::size_t n = 0; n < Levels().size(); ++n) {
        EXPECT_EQ(Entries()[n].par, static_cast<int>(Solutions()[n].size())) << LevelName(n);
    }
}

// Counted on the code itself: the decoder would quietly drop a second cube or a sixth coin.
TEST(BuiltinLevels, EachBoardHoldsOneCubeOneGoalAndFiveCoins) {
    for (std::size_t n = 0; n < Levels().size(); ++n) {
        SCOPED_TRACE(LevelName(n));
        EXPECT_EQ(Count(Levels()[n], BlockKind::player), 1);
        EXPECT_EQ(Count(Levels()[n], BlockKind::goal), 1);
        EXPECT_EQ(Count(Levels()[n], BlockKind::coin), 5);
    }
}

TEST(BuiltinLevels, PlannedCurveStartsShortEndsLongAndNeverFalls) {
    const std::vector<PlannedRange> curve = Curve();
    // front() and back() below are undefined on an empty vector, so a file without plan lines has
    // to end the test here.
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(curve.front().firstLevel, 1);
    EXPECT_GE(curve.front().fewestSwipes, 2);
    EXPECT_LE(curve.front().mostSwipes, 4);
    // The first line starts at level 1, the last ends at the last level and, by the loop below, no
    // gap or overlap lies between: after "levels 5-8" the next line must start at 9. Adding a
    // level therefore means extending the plan as well.
    EXPECT_EQ(curve.back().lastLevel, static_cast<int>(Levels().size()));
    // The hardest levels are long and wide: a long level with one obvious path is not hard.
    EXPECT_GE(curve.back().fewestSwipes, 20);
    EXPECT_GE(curve.back().fewestStates, 1000);
    // Starts at 1 because each line is compared with the one before. Equal bounds pass, and swipe
    // ranges may overlap: 4-9 followed by 6-12 is fine, 4-9 followed by 6-8 is not.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        SCOPED_TRACE("curve line " + std::to_string(i + 1));
        EXPECT_EQ(curve[i].firstLevel, curve[i - 1].lastLevel + 1);
        EXPECT_GE(curve[i].fewestSwipes, curve[i - 1].fewestSwipes);
        EXPECT_GE(curve[i].mostSwipes, curve[i - 1].mostSwipes);
        EXPECT_GE(curve[i].fewestStates, curve[i - 1].fewestStates);
    }
}

TEST(BuiltinLevels, EachSearchIsAsWideAsItsRangePlans) {
    const std::vector<PlannedRange> curve = Curve();
    for (std::size_t n = 0; n < Levels().size(); ++n) {
        const auto range = RangeOfLevel(curve, static_cast<int>(n + 1));
        // A line without a "searching" part leaves fewestStates at 0 and asks nothing of the
        // search, so the measuring is skipped. A level that no line plans is reported by the next
        // test, not here.
        if (!range || range->fewestStates == 0) continue;
        const Difficulty difficulty =
            MeasureDifficulty(*BoardModel::FromLevelCode(Levels()[n]), 5'000'000);
        EXPECT_GE(difficulty.statesSearched, static_cast<std::uint32_t>(range->fewestStates))
            << LevelName(n);
    }
}

TEST(BuiltinLevels, EachIsSolvableInTheSwipesItsRangePlans) {
    const std::vector<PlannedRange> curve = Curve();
    for (std::size_t n = 0; n < Levels().size(); ++n) {
        SCOPED_TRACE(LevelName(n));
        const auto range = RangeOfLevel(curve, static_cast<int>(n + 1));
        const int swipes = static_cast<int>(Solutions()[n].size());
        // Both cases must leave the round early: range is dereferenced below, and 0 swipes means
        // no solution rather than a very short one.
        if (!range || swipes == 0) {
            ADD_FAILURE() << (range ? "unsolvable" : "no curve line plans it");
            continue;
        }
        EXPECT_GE(swipes, range->fewestSwipes);
        EXPECT_LE(swipes, range->mostSwipes);
    }
}

TEST(BuiltinLevels, EachSpecialBlockIsShownAloneBeforeItIsCombined) {
    std::set<BlockKind> shownAlone;
    for (std::size_t n = 0; n < Levels().size(); ++n) {
        const std::set<BlockKind> kinds = SpecialKinds(Levels()[n]);
        // Only a board with exactly one special kind introduces it; a combination does not. If
        // level 7 joins stoppers and one-time passes before either was shown alone, it fails for
        // both, and so does each later combination until a level shows them singly.
        if (kinds.size() == 1) shownAlone.insert(*kinds.begin());
        if (kinds.size() < 2) continue;
        for (BlockKind kind : kinds) {
            EXPECT_TRUE(shownAlone.contains(kind))
                << LevelName(n) << " combines block kind " << static_cast<int>(kind)
                << " before any level shows it alone";
        }
    }
}

// The solver plays a model of the game; the levels must also be won by the game itself.
TEST(BuiltinLevels, EachShortestSolutionWinsInTheGame) {
    for (std::size_t n = 0; n < Levels().size(); ++n) {
        // Nothing to replay here; the test of planned swipes already fails for such a level.
        if (Solutions()[n].empty()) continue;
        const ReplayResult result = Replay(Levels()[n], Solutions()[n]);
        EXPECT_EQ(result.outcome, ReplayOutcome::won) << LevelName(n);
        // Five is the full number of coins on a board, so the shortest solution has to collect
        // them all on its way to the goal.
        EXPECT_EQ(result.coins, 5) << LevelName(n);
    }
}

}  // namespace
}  // namespace glissade::testing
