/*
 * Checks the solve command on small boards drawn as text pictures and on one crowded board. The
 * answer goes to the output stream and the status tells the cases apart: 0 for a solution, 1 for
 * an unsolvable level, 2 for refused input, and 3 when the state limit ends the search first.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "editor/crowded_board.h"
#include "level_tool.h"
#include "play/solver/solver_fixtures.h"

namespace glissade::testing {
namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun Solve(std::vector<std::string> args) {
    args.insert(args.begin(), "solve");
    std::ostringstream out, err;
    const int status = RunLevelTool(args, out, err);
    return {status, out.str(), err.str()};
}

// Swiping right passes the locked goal and takes all five coins; swiping left then enters the open
// goal.
TEST(LevelToolSolve, PrintsAShortestSolutionOnOneLine) {
    const ToolRun run = Solve({CodeFromPicture({"#PGooooo#"})});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "r,l,\n");
    EXPECT_EQ(run.err, "");
}

// With four coins on the board the goal never opens.
TEST(LevelToolSolve, SaysUnsolvableWithStatusOne) {
    const ToolRun run = Solve({CodeFromPicture({"#PGoooo.#"})});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "unsolvable\n");
    EXPECT_EQ(run.err, "");
}

// Swiping left takes the five coins and wins. Swiping right goes through the one-time pass and
// strands the cube behind it, which is the one dead-end state. The second run shows that the
// option may also follow the code.
TEST(LevelToolSolve, WithStatsPrintsTheDifficultyFiguresAfterTheAnswer) {
    const ToolRun won = Solve({"--stats", CodeFromPicture({"#G.oooooP=.#"})});
    EXPECT_EQ(won.status, 0);
    EXPECT_EQ(won.out,
              "l,\nstates searched: 1\nreachable states: 2\ndead-end states: 1\n"
              "dead-end cells: 1\n");
    const ToolRun lost = Solve({CodeFromPicture({"#PGoooo.#"}), "--stats"});
    EXPECT_EQ(lost.status, 1);
    EXPECT_EQ(lost.out.rfind("unsolvable\nstates searched: 0\n", 0), 0u) << lost.out;
}

// The limit is refused before the code is looked at: these codes are bad too, yet the message
// names the option. 4294967296 is 2^32, one more than 32 unsigned bits can hold.
TEST(LevelToolSolve, RefusesBadInputWithStatusTwo) {
    std::string letter = CodeFromPicture({"#PGooooo#"});
    letter[300] = '-';
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"12345"}, "has 5 characters"},
        {{letter}, "character 300 is '-'"},
        {{}, "usage: glissade-level solve [--max-states N] [--stats] CODE"},
        {{letter, "r,"}, "usage: glissade-level solve [--max-states N] [--stats] CODE"},
        {{"--max-states", "0", letter}, "--max-states needs a whole number"},
        {{"--max-states", "2x", letter}, "--max-states needs a whole number"},
        {{"--max-states", "4294967296", letter}, "--max-states needs a whole number"},
        {{letter, "--max-states"}, "--max-states needs a whole number"},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = Solve(args);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// A board whose full search needs about half a minute and nearly 3 GB.
TEST(LevelToolSolve, SaysUndecidedWithStatusThreeWhenTheStateLimitIsReached) {
    // The first case gives no limit, so the tool's own default must stop the search.
    const std::vector<std::string> cases[] = {
        {CrowdedBoard()},
        {"--max-states", "1000", CrowdedBoard()},
        {CrowdedBoard(), "--max-states", "1000"},
    };
    for (const auto& args : cases) {
        const ToolRun run = Solve(args);
        EXPECT_EQ(run.status, 3) << args.size();
        EXPECT_EQ(run.out, "undecided\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST(LevelToolSolve, ALimitTheSearchStaysWithinStillFindsTheSolution) {
    const ToolRun run = Solve({"--max-states", "50", CodeFromPicture({"#P.o.oooo.G#"})});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "r,\n");
}

}  // namespace
}  // namespace glissade::testing
