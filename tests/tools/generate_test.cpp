/*
 * Checks the level tool's generate and daily commands through RunTool, which gives back exit
 * status, output and error text. Codes that the tool prints are fed back to its solve command, and
 * one is compared with a direct call to GenerateLevel. The last test leaves the tool aside: it
 * generates a board, solves it on the solver's model and replays the solution in the game.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "level_tool.h"
#include "play/generator/level_generator.h"
#include "play/solver/board_model.h"
#include "play/solver/solver.h"
#include "replay.h"
#include "tools/tool_run.h"

namespace glissade {
namespace {

// Text without a newline comes back whole, since find then gives npos.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(LevelToolGenerate, PrintsTheCodeFirstThenItsFigures) {
    const ToolRun run = RunTool({"generate", "--seed", "5", "--difficulty", "hard", "--stats"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string code = FirstLine(run.out);
    // The same seed and tier must give the same code by either way, so generating may depend on
    // nothing else.
    EXPECT_EQ(code, GenerateLevel(5, Tier::hard)->code);
    EXPECT_EQ(RunTool({"solve", code}).status, 0);
    // The leading newline makes each figure start a line of its own after the code.
    for (const char* figure :
         {"\npar: ", "\nreachable states: ", "\ndead-end share: ", "\nidle blocks: "}) {
        EXPECT_NE(run.out.find(figure), std::string::npos) << figure;
    }
}

TEST(LevelToolGenerate, BadArgumentsExitTwoWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // 18446744073709551616 is 2 to the 64th, one more than an unsigned 64-bit number holds, and
    // 2027 is no leap year.
    const Case cases[] = {
        {{"generate", "--difficulty", "insane"}, "--difficulty is one of"},
        {{"generate", "--difficulty"}, "--difficulty needs a value"},
        {{"generate", "--seed", "-3"}, "--seed needs a whole number"},
        {{"generate", "--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"generate", "--seed", "12x"}, "--seed needs a whole number"},
        {{"generate", "extra"}, "not expected: extra"},
        {{"daily", "2027-02-29"}, "not a calendar date"},
        {{"daily", "tomorrow"}, "not a calendar date"},
        {{"daily", "2027-01-01", "2027-01-02"}, "usage: glissade-level daily"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(LevelToolDaily, TodaysLevelIsADatedOne) {
    const ToolRun today = RunTool({"daily"});
    ASSERT_EQ(today.status, 0) << today.err;
    // Today's code changes daily, so it is only checked to be solvable; two fixed dates show that
    // the date matters.
    EXPECT_EQ(RunTool({"solve", FirstLine(today.out)}).status, 0);
    EXPECT_NE(RunTool({"daily", "2027-03-01"}).out, RunTool({"daily", "2027-03-02"}).out);
}

// The solver's model and the game's physics must agree on generated boards too: the shortest
// solution, swiped as a player would, wins in the game.
TEST(GeneratedLevels, AreWonInTheGameByTheSolversSolution) {
    for (Tier tier : kTiers) {
        const std::string code = GenerateLevel(3, tier)->code;
        const auto solution = FindShortestSolution(*BoardModel::FromLevelCode(code));
        ASSERT_TRUE(solution);
        const ReplayResult game = Replay(code, *solution);
        EXPECT_EQ(game.outcome, ReplayOutcome::won) << TierName(tier) << '\n' << code;
        // A win before the last move would leave fewer swipes than the solution has moves.
        EXPECT_EQ(game.swipes, static_cast<int>(solution->size()));
    }
}

}  // namespace
}  // namespace glissade
