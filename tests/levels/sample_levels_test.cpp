// The play list a fresh card service starts with: levels a new player can win, from easy to
// hard, showing every block.
#include "card_service/sample_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>

#include "common/block_kind.h"
#include "common/level_code.h"
#include "play/solver/board_model.h"
#include "play/solver/solver.h"
#include "replay.h"
#include "solution.h"

namespace glissade::testing {
namespace {

using cards::SampleLevels;

// Enough for every sample; a sample that needs more is too hard for the list.
constexpr std::uint32_t kStateLimit = 2'000'000;

// Parsing gives either the swipes or another alternative of the variant. In the second case the
// result is empty, so an unreadable solution shows up as a length of 0 instead of stopping the
// test here.
std::vector<Direction> StoredSwipes(const cards::SampleLevel& level) {
    const auto parsed = ParseSolution(level.solution);
    const auto* swipes = std::get_if<std::vector<Direction>>(&parsed);
    return swipes ? *swipes : std::vector<Direction>{};
}

// Compares digits with '0' plus the kind's value, within the first kSlotCount characters only;
// whatever follows the slots in a code does not count.
int Count(const std::string& code, BlockKind kind) {
    const char digit = static_cast<char>('0' + static_cast<int>(kind));
    return static_cast<int>(std::count(code.begin(), code.begin() + kSlotCount, digit));
}

TEST(SampleLevels, FortyOrMoreDifferentBoardsWithOneCubeOneGoalAndFiveCoins) {
    EXPECT_GE(SampleLevels().size(), 40u);
    std::set<std::string> codes;
    for (std::size_t n = 0; n < SampleLevels().size(); ++n) {
        SCOPED_TRACE("sample " + std::to_string(n + 1));
        const std::string& code = SampleLevels()[n].code;
        EXPECT_EQ(FindLevelCodeProblem(code), std::nullopt);
        EXPECT_EQ(Count(code, BlockKind::player), 1);
        EXPECT_EQ(Count(code, BlockKind::goal), 1);
        EXPECT_EQ(Count(code, BlockKind::coin), 5);
        codes.insert(code);
    }
    // The set keeps one copy of equal codes, so two samples with the same board would make it
    // smaller than the list.
    EXPECT_EQ(codes.size(), SampleLevels().size());
}

// The stored solution is a shortest one, and the game itself, not only the solver's model,
// is won by it.
TEST(SampleLevels, EachIsSolvableAndItsStoredSolutionIsShortestAndWins) {
    for (std::size_t n = 0; n < SampleLevels().size(); ++n) {
        SCOPED_TRACE("sample " + std::to_string(n + 1));
        const cards::SampleLevel& level = SampleLevels()[n];
        const auto board = BoardModel::FromLevelCode(level.code);
        // The board is dereferenced below, so a code that does not decode ends the whole test at
        // this sample.
        ASSERT_TRUE(board);
        const BoundedSolution solution = FindShortestSolution(*board, kStateLimit);
        // The search may stop at the limit without an answer. The message keeps that case,
        // "undecided", apart from a board proved to have no solution.
        ASSERT_TRUE(solution.swipes) << (solution.undecided ? "undecided" : "unsolvable");
        const std::vector<Direction> stored = StoredSwipes(level);
        // Only the lengths are compared, because a board can have several shortest solutions. That
        // the stored one is a real solution is shown by the replay.
        EXPECT_EQ(stored.size(), solution.swipes->size()) << level.solution;
        const ReplayResult result = Replay(level.code, stored);
        EXPECT_EQ(result.outcome, ReplayOutcome::won) << level.solution;
    }
}

TEST(SampleLevels, RunFromEasyToHard) {
    std::vector<std::size_t> swipes;
    for (const auto& level : SampleLevels())
        swipes.push_back(StoredSwipes(level).size());
    ASSERT_FALSE(swipes.empty());
    // Neighbours may need the same number of swipes. A solution that cannot be parsed counts as 0
    // and breaks the order anywhere after a sample that needs swipes.
    EXPECT_TRUE(std::ranges::is_sorted(swipes)) << "ordered by the swipes they need";
    EXPECT_LE(swipes.front(), 4u);
    EXPECT_GE(swipes.back(), 14u);
}

TEST(SampleLevels, EveryBlockKindAppearsAndTheFirstOnesHoldOnlyWalls) {
    std::set<int> kinds;
    for (const auto& level : SampleLevels()) {
        for (int slot = 0; slot < kSlotCount; ++slot)
            kinds.insert(level.code[slot] - '0');
    }
    // Kinds are gathered over all samples together, so one board need not show them all. The loop
    // starts at 1, so kind 0 is not asked for.
    for (int kind = 1; kind < kBlockKindCount; ++kind)
        EXPECT_TRUE(kinds.contains(kind)) << "block kind " << kind;
    // This part reads the very first sample only; the special blocks may appear from the second
    // one on.
    for (BlockKind special : {BlockKind::stopper, BlockKind::directionChange,
                              BlockKind::oneTimePass, BlockKind::oneDirectionPass}) {
        EXPECT_EQ(Count(SampleLevels().front().code, special), 0);
    }
}

}  // namespace
}  // namespace glissade::testing
