/*
 * Checks generated levels and daily levels against the solver, the rules of a built-in level and
 * one stored result. A level code is a single string: kSlotCount digits for the kinds of block,
 * then kSlotCount digits for their rotations, and the helpers here index it by that split. The
 * tier tests solve and grade a generated level again from its code alone, so wrong figures kept by
 * the generator show up. The daily tests follow the path from a date to its seed and from the seed
 * to a level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/block_kind.h"
#include "common/calendar_date.h"
#include "common/level_code.h"
#include "play/generator/board_blocks.h"
#include "play/generator/daily_level.h"
#include "play/generator/level_generator.h"
#include "play/solver/board_model.h"
#include "play/solver/difficulty.h"
#include "play/solver/solver.h"

namespace glissade {
namespace {

// Seeds 1 to 6 are tried in each tier; a higher count widens the check, but each seed costs a
// generation, a search and a grading.
constexpr int kSeedsPerTier = 6;

// The first half holds the kinds and the second half the rotations, which are all zero here.
constexpr const char* kDailyOfNewYear2027 =
    "0400400000000040000040000007004000004000000000000000000080004000005000000000040000000004000002"
    "0000400400004000004034000000000000000000000030043050044000071004030037004000000040000004000000"
    "0000400000000400"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000";

int Count(const std::string& code, BlockKind kind) {
    const char digit = static_cast<char>('0' + static_cast<int>(kind));
    // Only the first half is searched. In the second half the same digit would be a rotation and
    // would be counted as a block.
    return static_cast<int>(std::count(code.begin(), code.begin() + kSlotCount, digit));
}

// The rules every built-in level keeps: a code that decodes, one cube, one goal, five coins,
// and a rotation only where a block acts by its facing.
void ExpectBuiltInRules(const std::string& code) {
    // ASSERT_EQ needs a function that returns void. It also leaves before the loop below indexes a
    // code that may be too short.
    ASSERT_EQ(FindLevelCodeProblem(code), std::nullopt);
    EXPECT_EQ(Count(code, BlockKind::player), 1);
    EXPECT_EQ(Count(code, BlockKind::goal), 1);
    EXPECT_EQ(Count(code, BlockKind::coin), kMaxCoins);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto kind = static_cast<BlockKind>(code[slot] - '0');
        const int rotation = code[kSlotCount + slot] - '0';
        if (InfoOf(kind).turns) {
            EXPECT_LT(rotation, 4) << "slot " << slot;
        } else {
            EXPECT_EQ(rotation, 0) << "slot " << slot;
        }
    }
}

class GeneratedTier : public ::testing::TestWithParam<Tier> {};

TEST_P(GeneratedTier, EachSeedGivesALevelTheSolverPlacesInItsTier) {
    const Tier tier = GetParam();
    const TierTargets targets = TargetsOf(tier);
    for (std::uint64_t seed = 1; seed <= kSeedsPerTier; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::optional<GeneratedLevel> level = GenerateLevel(seed, tier);
        ASSERT_TRUE(level);
        ExpectBuiltInRules(level->code);

        // Graded afresh by the solver, not taken from the generator's own figures.
        const BoardModel board = *BoardModel::FromLevelCode(level->code);
        // The number of swipes in the shortest solution is what par means, so the two must be
        // equal and not merely close.
        const std::optional<std::vector<Direction>> solution = FindShortestSolution(board);
        ASSERT_TRUE(solution);
        EXPECT_EQ(static_cast<int>(solution->size()), level->grade.par);
        EXPECT_GE(level->grade.par, targets.fewestSwipes);
        EXPECT_LE(level->grade.par, targets.mostSwipes);
        const Difficulty difficulty = MeasureDifficulty(board, kGradeStateLimit);
        EXPECT_GE(difficulty.reachableStates, targets.fewestStates);
        // The percentage is compared by multiplying both sides, which needs no division. With 600
        // reachable states and a target of 10 percent, 60 dead ends pass (6000 against 6000) and
        // 59 fail (5900).
        EXPECT_GE(difficulty.deadEndStates * 100,
                  difficulty.reachableStates * static_cast<unsigned>(targets.fewestDeadEndPercent));

        const LevelBoard draft = *BoardOfLevelCode(level->code);
        if (targets.needsSpecialBlocks) {
            EXPECT_GT(SpecialBlockCount(draft), 0);
        }
        EXPECT_LE(IdleBlockPercent(level->code), 10);
    }
}

// The last argument names each instance after its tier, so a failure shows the tier instead of an
// index. GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(Tiers, GeneratedTier, ::testing::ValuesIn(kTiers),
                         [](const auto& tier) { return std::string(TierName(tier.param)); });

TEST(LevelGenerator, TheSameSeedAndTierGiveTheSameLevel) {
    for (Tier tier : kTiers) {
        EXPECT_EQ(GenerateLevel(42, tier)->code, GenerateLevel(42, tier)->code);
        EXPECT_NE(GenerateLevel(42, tier)->code, GenerateLevel(43, tier)->code);
    }
    // The tier takes part in the result too: one seed must not give the same board in two tiers.
    EXPECT_NE(GenerateLevel(42, Tier::easy)->code, GenerateLevel(42, Tier::medium)->code);
}

TEST(LevelGenerator, IdleBlocksAreCounted) {
    // Down the first column over the coins to the wall, then right into the goal; the wall in
    // the far corner changes nothing.
    std::string code(kLevelCodeLength, '0');
    const auto put = [&code](int column, int row, BlockKind kind) {
        // Slots are numbered row by row, so column 1 of row 6 is slot 6 * kBoardColumns + 1.
        code[row * kBoardColumns + column] = static_cast<char>('0' + static_cast<int>(kind));
    };
    put(0, 0, BlockKind::player);
    for (int row = 1; row <= kMaxCoins; ++row)
        put(0, row, BlockKind::coin);
    put(0, 7, BlockKind::wall);
    put(1, 6, BlockKind::goal);
    put(11, 16, BlockKind::wall);
    // Of the two walls, the one at row 7 stops the cube beside the goal and the one in the corner
    // is idle: 1 of 2 is 50 percent. The cube, coins and goal are not part of the total.
    EXPECT_EQ(IdleBlockPercent(code), 50);
}

// A daily level is the same for every player and every version: a change to the generator
// that moved a date's level would hand players a different board for a day already played.
TEST(DailyLevel, ADateKeepsItsLevel) {
    const auto date = ParseDate("2027-01-01");
    ASSERT_TRUE(date);
    const std::optional<GeneratedLevel> level = DailyLevel(*date);
    ASSERT_TRUE(level);
    // Shows which seed and tier a date uses; the next line then pins the outcome, so a change in
    // either the seed or the generator is caught.
    EXPECT_EQ(level->code, GenerateLevel(DailySeed(*date), Tier::hard)->code);
    EXPECT_EQ(level->code, kDailyOfNewYear2027);
}

TEST(DailyLevel, DatesAreReadOnlyWhenReal) {
    struct Case {
        const char* text;
        bool valid;
    };
    // 2028 is a leap year and 2027 is not, hence the two 29 February cases. "27-01-01xx" has the
    // right length but the wrong layout, and "2027-1-01" lacks a leading zero.
    for (const Case& c :
         {Case{"2027-01-01", true}, Case{"2028-02-29", true}, Case{"2027-02-29", false},
          Case{"2027-13-01", false}, Case{"2027-1-01", false}, Case{"27-01-01xx", false},
          Case{"2027/01/01", false}, Case{"", false}, Case{"2027-01-0a", false}}) {
        EXPECT_EQ(ParseDate(c.text).has_value(), c.valid) << c.text;
        if (c.valid) {
            // A valid date must come back as the very text it was read from.
            EXPECT_EQ(DateText(*ParseDate(c.text)), c.text);
        }
    }
}

TEST(DailyLevel, TheDateTurnsAtMidnightUtc) {
    using namespace std::chrono;
    const sys_days newYear = sys_days{year{2027} / January / 1};
    // One millisecond before midnight still belongs to the old day, and midnight itself to the new
    // one.
    EXPECT_EQ(DateText(UtcDate(newYear - milliseconds{1})), "2026-12-31");
    EXPECT_EQ(DateText(UtcDate(newYear)), "2027-01-01");
    EXPECT_NE(DailySeed(UtcDate(newYear - milliseconds{1})), DailySeed(UtcDate(newYear)));
}

}  // namespace
}  // namespace glissade
