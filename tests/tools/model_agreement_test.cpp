#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "play/solver/model_replay.h"
#include "play/solver/random_board.h"
#include "play/solver/solver.h"
#include "replay.h"
#include "solution.h"

namespace glissade::testing {
namespace {

ReplayOutcome OutcomeOf(SlideEnd end) {
    switch (end) {
        case SlideEnd::won:
            return ReplayOutcome::won;
        case SlideEnd::fell:
            return ReplayOutcome::fell;
        case SlideEnd::endless:
            return ReplayOutcome::moving;
        case SlideEnd::blocked:
        case SlideEnd::rests:
            break;
    }
    return ReplayOutcome::rest;
}

std::vector<Direction> RandomSwipes(std::mt19937& random) {
    std::uniform_int_distribution<int> length(1, 10), move(0, 3);
    std::vector<Direction> swipes(length(random));
    for (Direction& swipe : swipes)
        swipe = kMoves[move(random)];
    return swipes;
}

// The game plays the level with its own behaviours, the solver with its model of the board;
// both must end the same way, on the same cell, with the same coins.
void ExpectSameEnd(const std::string& code, const std::vector<Direction>& swipes) {
    SCOPED_TRACE("swipes " + SolutionText(swipes));
    const ModelReplay model = *ReplayInModel(code, swipes);
    const ReplayResult game = Replay(code, swipes);
    EXPECT_EQ(game.outcome, OutcomeOf(model.end));
    if (model.end == SlideEnd::rests || model.end == SlideEnd::won) {
        EXPECT_EQ(game.cell, model.state.cell);
    }
    EXPECT_EQ(game.coins, model.state.coinsCollected());
}

// Rooms of 5 to 9 cells a side with none to five coins; the generator's seed fixes them all.
TEST(ModelAgreement, TheModelEndsEverySwipeSequenceAsTheGameDoes) {
    constexpr int kBoards = 150, kSequencesPerBoard = 4;
    std::mt19937 random(4052);
    std::uniform_int_distribution<int> size(5, 9), coins(0, 5);
    for (int n = 0; n < kBoards; ++n) {
        const std::string code = RandomRoomCode(random, size(random), coins(random));
        SCOPED_TRACE(code);
        for (int s = 0; s < kSequencesPerBoard; ++s)
            ExpectSameEnd(code, RandomSwipes(random));
    }
}

TEST(ModelAgreement, EverySolutionTheSolverFindsWinsInTheGame) {
    constexpr int kBoards = 400;
    std::mt19937 random(977);
    std::uniform_int_distribution<int> size(5, 9);
    int solved = 0;
    for (int n = 0; n < kBoards; ++n) {
        const std::string code = RandomRoomCode(random, size(random));
        const auto solution = FindShortestSolution(*BoardModel::FromLevelCode(code));
        if (!solution) continue;
        ++solved;
        SCOPED_TRACE(code + "\nsolution " + SolutionText(*solution));
        const ReplayResult game = Replay(code, *solution);
        EXPECT_EQ(game.outcome, ReplayOutcome::won);
        EXPECT_EQ(game.cell, BoardModel::FromLevelCode(code)->goal());
        EXPECT_EQ(game.coins, 5);
        EXPECT_EQ(game.swipes, static_cast<int>(solution->size()));
    }
    // The boards must give the solver something to solve.
    EXPECT_GT(solved, kBoards / 10);
}

}  // namespace
}  // namespace glissade::testing
