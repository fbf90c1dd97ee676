/*
 * Checks the numbers that rate a level's difficulty, and the shortest-solution search behind the
 * hints. Small boards are drawn as text, turned into a level code and decoded into a BoardModel,
 * on which the searches run without a scene. A state is more than the cube's cell: coins taken and
 * passes used count too, so one cell can appear in several states.
 */
#include "play/solver/difficulty.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "play/solver/model_replay.h"
#include "play/solver/solver.h"
#include "solver_fixtures.h"

namespace glissade::testing {
namespace {

// shortest is empty when no swipes win. The start counts as reachable, while a win or a fall does
// not.
struct DifficultyCase {
    const char* board;
    std::vector<std::string_view> picture;
    std::optional<int> shortest;
    std::uint32_t statesSearched;
    std::uint32_t reachable;
    std::uint32_t deadEndStates;
    int deadEndCells;
};

// Rows above and below are empty, so swiping up or down falls off: a restart, not a dead end.
const DifficultyCase kCases[] = {
    {"one swipe wins; the other way a one-time pass closes behind the cube",
     {"#G.oooooP=.#"},
     1,
     1,
     2,
     1,
     1},
    {"the coins first, then back into the goal: no way to go wrong", {"#PGooooo#"}, 2, 2, 2, 0, 0},
    {"four coins cannot open the goal: every resting place is a dead end",
     {"#PGoooo.#"},
     std::nullopt,
     0,
     3,
     3,
     2},
};

TEST(MeasureDifficulty, CountsTheSearchAndTheDeadEnds) {
    for (const DifficultyCase& c : kCases) {
        SCOPED_TRACE(c.board);
        const Difficulty d =
            MeasureDifficulty(*BoardModel::FromLevelCode(CodeFromPicture(c.picture)), 1000);
        EXPECT_FALSE(d.undecided);
        EXPECT_EQ(d.shortest, c.shortest);
        EXPECT_EQ(d.statesSearched, c.statesSearched);
        EXPECT_EQ(d.reachableStates, c.reachable);
        EXPECT_EQ(d.deadEndStates, c.deadEndStates);
        EXPECT_EQ(d.deadEndCells, c.deadEndCells);
    }
}

TEST(MeasureDifficulty, SaysUndecidedPastTheStateLimit) {
    // This board has two reachable states, one more than the limit allows.
    const auto board = BoardModel::FromLevelCode(CodeFromPicture({"#PGooooo#"}));
    EXPECT_TRUE(MeasureDifficulty(*board, 1).undecided);
}

// The hint's search: from any state on a shortest path, the first move it gives leaves a
// state whose shortest solution is one swipe shorter.
TEST(FindShortestSolutionFromAState, EachFirstMoveShortensTheRestByOne) {
    const auto board = BoardModel::FromLevelCode(
        CodeFromPicture({"############", "#P...S....o#", "#.#.....#..#", "#o...=..S..#",
                         "#...#...o..#", "#S.o...#...#", "#..G.....o.#", "############"}));
    ASSERT_TRUE(board);
    ModelState state = StartState(*board);
    auto rest = FindShortestSolution(*board, state, 100'000).swipes;
    ASSERT_TRUE(rest);
    // At least three swipes make the loop below run twice or more.
    ASSERT_GE(rest->size(), 3u);
    // The loop stops with one swipe left, because that swipe wins and would fail the check that
    // the slide ends at rest.
    while (rest->size() > 1) {
        const SlideResult slide = Slide(*board, state, rest->front());
        ASSERT_EQ(slide.end, SlideEnd::rests);
        state = slide.state;
        const auto next = FindShortestSolution(*board, state, 100'000).swipes;
        ASSERT_TRUE(next);
        EXPECT_EQ(next->size() + 1, rest->size());
        rest = next;
    }
}

TEST(FindShortestSolutionFromAState, FindsNothingFromADeadEnd) {
    const auto board = BoardModel::FromLevelCode(CodeFromPicture({"#G.oooooP=.#"}));
    const ModelState trapped = Slide(*board, StartState(*board), Direction::right).state;
    const BoundedSolution answer = FindShortestSolution(*board, trapped, 1000);
    EXPECT_FALSE(answer.swipes);
    // Not undecided means the search ran out of states, not that it hit the limit of 1000.
    EXPECT_FALSE(answer.undecided);
}

}  // namespace
}  // namespace glissade::testing
