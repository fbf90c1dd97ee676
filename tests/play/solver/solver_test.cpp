/*
 * Checks the solver's answers from two sides: hand-drawn boards with their winning swipes written
 * beside them, and random boards where a plain search of the sequences gives the number to match.
 * Pictures become level codes and then board models, and the solver's swipes are replayed in the
 * model to see that they end in a win. The plain search calls Slide directly and shares nothing
 * with the solver's own search, so it can catch an answer that is too long.
 */
#include "play/solver/solver.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "play/solver/model_replay.h"
#include "play/solver/slide.h"
#include "random_board.h"
#include "solver_fixtures.h"

namespace glissade::testing {
namespace {

std::optional<std::vector<Direction>> SolvePicture(const std::vector<std::string_view>& picture) {
    // An empty result has two causes, a code the model refuses or a board without a win, and
    // callers cannot tell them apart.
    const std::optional<BoardModel> board = BoardModel::FromLevelCode(CodeFromPicture(picture));
    return board ? FindShortestSolution(*board) : std::nullopt;
}

struct SolvableCase {
    const char* board;
    std::vector<std::string_view> picture;
    std::string_view solution;
};

// The swipes are compared one by one, so a picture needs a single shortest win, or the result
// would depend on the order of the search. In the first row, right passes over the locked goal,
// takes five coins and rests at the wall; left then runs back into the open goal.
const SolvableCase kSolvable[] = {
    {"a locked goal is slid through, then entered once open", {"#PGooooo#"}, "rl"},
    {"a stopper turns a slide into a stop above the coins",
     {"############", "#P...S.....#", "#####o######", "#####o######", "#####o######",
      "#####o######", "#####o######", "#####G######", "############"},
     "rd"},
    {"a direction change leads through the coins into the goal",
     {"############", "#P...v.....#", "#####o######", "#####o######", "#####o######",
      "#####o######", "#####o######", "#####G######", "############"},
     "r"},
    {"a direction change facing a wall holds the cube for the next swipe",
     {"############", "#P...>######", "#####o######", "#####o######", "#####o######",
      "#####o######", "#####o######", "#####G######", "############"},
     "rd"},
    {"a used one-time pass is a wall to stop against",
     {"############", "#...=P.....#", "###o########", "###o########", "###o########",
      "###o########", "###o########", "###G########", "############"},
     "lrd"},
    {"a loop of direction changes is avoided",
     {"############", "#P><########", "#ooooo.G####", "############"},
     "dr"},
    {"a one-way pass is crossed once and walked around on the way back",
     {"############", "#GP.R.ooooo#", "#.#######..#", "#..........#", "############"},
     "rdlu"},
};

TEST(Solver, FindsTheShortestWin) {
    for (const SolvableCase& c : kSolvable) {
        SCOPED_TRACE(c.board);
        const std::optional<std::vector<Direction>> solution = SolvePicture(c.picture);
        ASSERT_TRUE(solution);
        EXPECT_EQ(*solution, Swipes(c.solution));
        const std::optional<ModelReplay> replay =
            ReplayInModel(CodeFromPicture(c.picture), *solution);
        EXPECT_EQ(replay->end, SlideEnd::won);
    }
}

TEST(Solver, SaysWhenNothingWins) {
    const std::pair<const char*, std::vector<std::string_view>> cases[] = {
        {"four coins cannot open the goal", {"#PooooG#"}},
        {"no goal", {"#Pooooo#"}},
        {"no cube", {"#.ooooo.G#"}},
        {"the goal is walled in", {"#Pooooo.#", "#########", "#G#", "###"}},
        {"the only way back crosses a used one-time pass", {"#PG=ooooo#"}},
    };
    for (const auto& [board, picture] : cases) {
        EXPECT_FALSE(SolvePicture(picture)) << board;
    }
}

// The fewest swipes that win within the given number, by trying every sequence.
std::optional<int> FewestSwipesByTrying(const BoardModel& board, int maxSwipes) {
    std::optional<int> fewest;
    std::function<void(const ModelState&, int)> tryFrom = [&](const ModelState& state, int used) {
        // Going on pays only if a win on the next swipe would beat the best so far: with a best of
        // 5 and 4 used, it would be 5 again. This also keeps a later win from overwriting a
        // shorter one.
        if (used == maxSwipes || (fewest && used + 1 >= *fewest)) return;
        for (Direction swipe : kMoves) {
            const SlideResult slide = Slide(board, state, swipe);
            if (slide.end == SlideEnd::won) fewest = used + 1;
            // Only a resting cube can be swiped again; any other end closes the branch.
            if (slide.end == SlideEnd::rests) tryFrom(slide.state, used + 1);
        }
    };
    tryFrom(StartState(board), 0);
    return fewest;
}

TEST(Solver, NoSequenceWinsWithFewerSwipes) {
    constexpr int kBoards = 1000, kMaxSwipes = 7;
    // The fixed seed repeats the same numbers on each run, so a failing board comes back.
    std::mt19937 random(20240611);
    int solved = 0;
    for (int n = 0; n < kBoards; ++n) {
        const std::string code = RandomRoomCode(random, 7);
        const BoardModel board = *BoardModel::FromLevelCode(code);
        const std::optional<std::vector<Direction>> solution = FindShortestSolution(board);
        const std::optional<int> fewest = FewestSwipesByTrying(board, kMaxSwipes);
        SCOPED_TRACE(code);
        if (solution && static_cast<int>(solution->size()) <= kMaxSwipes) {
            ++solved;
            EXPECT_EQ(fewest, static_cast<int>(solution->size()));
            EXPECT_EQ(ReplayInModel(board, *solution).end, SlideEnd::won);
        } else {
            // A solution longer than seven swipes lands here too: the plain search stops at seven
            // and must have found nothing shorter.
            EXPECT_EQ(fewest, std::nullopt);
        }
    }
    // The boards must exercise the search, not only its refusals.
    EXPECT_GT(solved, kBoards / 20);
}

}  // namespace
}  // namespace glissade::testing
