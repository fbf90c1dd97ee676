/*
 * Tests the level tool's show and replay commands, in process through RunTool and at the end as
 * the built program. Boards are written as short lists of occupied slots, which CodeWith turns
 * into full level codes. The exit status carries the verdict: 0 for success or a won replay, 1 for
 * a replay that ran without a win, 2 for bad input, with the reason on the error stream. One test
 * plays a level through the headless game and feeds the recorded moves to replay, so recorder and
 * replay are held to the same format.
 */
#include "level_tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "common/block_kind.h"
#include "common/level_code.h"
#include "common/level_code_builder.h"
#include "common/scene_ids.h"
#include "editor/record_movement.h"
#include "menus/board_drop_in.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "play/goal.h"
#include "scenes/test_play_scene.h"
#include "tools/tool_run.h"

namespace glissade {
namespace {

// A code holds the kinds of all slots first and then their rotations in the same order. With 204
// slots, {13, '6', '1'} sets character 13 to 6 and character 217 to 1; slots not named stay 0,
// which is empty.
std::string CodeWith(std::initializer_list<std::tuple<int, char, char>> slots) {
    std::string code(kLevelCodeLength, '0');
    for (auto [slot, kind, rotation] : slots) {
        code[slot] = kind;
        code[kSlotCount + slot] = rotation;
    }
    return code;
}

TEST(LevelToolShow, PrintsTheBoardInScreenLayout) {
    // Top-left cube, every facing of both turnable kinds in row 1, the goal bottom-right.
    const std::string code = CodeWith({{0, '1', '0'},
                                       {1, '3', '0'},
                                       {2, '4', '0'},
                                       {3, '5', '0'},
                                       {4, '7', '0'},
                                       {12, '6', '0'},
                                       {13, '6', '1'},
                                       {14, '6', '2'},
                                       {15, '6', '3'},
                                       {16, '8', '0'},
                                       {17, '8', '1'},
                                       {18, '8', '2'},
                                       {19, '8', '7'},
                                       {203, '2', '0'}});
    const ToolRun run = RunTool({"show", code});
    EXPECT_EQ(run.status, 0);
    // Twelve slots make a row, so slots 12 to 19 start the second line. The last one has rotation
    // 7 and still prints a facing, D.
    std::string expected = "Po#S=.......\n<^>vLURD....\n";
    // Rows 2 to 15 are empty; slot 203 is 16 * 12 + 11, the last place of the 17th row.
    for (int row = 2; row < 16; ++row)
        expected += "............\n";
    expected += "...........G\n";
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
}

// A file that cannot be opened gives an empty string, so callers must check for that before they
// search the text.
std::string FileText(const std::string& path) {
    std::ifstream file(std::string(GLISSADE_SOURCE_DIR) + "/" + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The reader's pages list the alphabet by hand: a kind's letters must reach both.
TEST(LevelToolShow, TheReadmeAndTheManualPageNameEveryKindsLetters) {
    const std::string readme = FileText("README.md");
    const std::string manual = FileText("packaging/man/glissade-level.6");
    ASSERT_FALSE(readme.empty());
    ASSERT_FALSE(manual.empty());
    for (const BlockKindInfo& kind : kBlockKinds) {
        SCOPED_TRACE(std::string(kind.name));
        // The manual must have one bold line with exactly the kind's letters in order: letters a
        // and b need the line ".B a b". The README needs each letter in backticks, anywhere.
        std::string manualLine = ".B";
        for (char letter : kind.letters) {
            EXPECT_NE(readme.find(std::string("`") + letter + "`"), std::string::npos) << letter;
            manualLine += std::string(" ") + letter;
        }
        EXPECT_NE(manual.find(manualLine + "\n"), std::string::npos) << manualLine;
    }
}

TEST(LevelToolShow, RefusesBadCodesWithStatusTwo) {
    std::string letter = CodeWith({});
    letter[37] = 'q';
    std::string kind = CodeWith({});
    kind[5] = testing::kUnknownKindDigit;
    // 406 zeros and é are 408 bytes, the right length if bytes were counted, but 407 characters.
    // The € case has 408 characters in 410 bytes, so it passes the length check and fails on the
    // character itself. Positions count from 0.
    const std::pair<std::string, std::string> cases[] = {
        {"12345", "has 5 characters"},
        {std::string(409, '0'), "has 409 characters"},
        // Lengths and characters as a reader counts them, not in bytes.
        {std::string(406, '0') + "é", "has 407 characters"},
        {std::string(200, '0') + "€" + std::string(207, '0'), "character 200 is '€'"},
        {letter, "character 37 is 'q'"},
        {kind, "character 5 is '" + std::string(1, testing::kUnknownKindDigit) +
                   "', an unknown block kind"},
    };
    for (const auto& [code, message] : cases) {
        const ToolRun run = RunTool({"show", code});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(LevelTool, UnknownCommandsAndMissingArgumentsAreBadInput) {
    // No command, a missing code and an unknown command are errors; asking for help is not.
    EXPECT_EQ(RunTool({}).status, 2);
    EXPECT_EQ(RunTool({"show"}).status, 2);
    EXPECT_EQ(RunTool({"frobnicate"}).status, 2);
    EXPECT_EQ(RunTool({"--help"}).status, 0);
}

// Row 4 of the board holds slots 48 to 59; swiping right moves the cube to higher slots.
TEST(LevelToolReplay, PrintsWhereTheCubeEnds) {
    // In the second case the wall at 55 stops the cube at 54. In the third it leaves the row past
    // slot 48, and the moves left over are not made, so swipes stays 1. In the fourth, 56 sends it
    // left and 52 sends it right again without end, so the replay gives up and never gets to the
    // second move. In the last it rests at 51, then at 57 before the wall, then at 56 beside the
    // one-way pass at 55. Cell is -1 when the cube is not at rest on the board.
    const struct {
        const char* name;
        std::string code;
        std::string moves;
        std::string json;
    } cases[] = {
        {"no moves", CodeWith({{50, '1', '0'}}), "",
         R"({"outcome": "rest", "cell": 50, "coins": 0, "swipes": 0, "seconds": 1.00})"},
        {"a wall stops the slide, a blocked swipe still counts",
         CodeWith({{50, '1', '0'}, {55, '4', '0'}}), "r,r,",
         R"({"outcome": "rest", "cell": 54, "coins": 0, "swipes": 2, "seconds": 1.92})"},
        {"sliding off the board ends the replay", CodeWith({{50, '1', '0'}, {55, '4', '0'}}),
         "l,r,r,", R"({"outcome": "fell", "cell": -1, "coins": 0, "swipes": 1, "seconds": 1.62})"},
        {"two direction changes facing each other keep the cube moving",
         CodeWith({{54, '1', '0'}, {52, '6', '2'}, {56, '6', '0'}}), "r,l,",
         R"({"outcome": "moving", "cell": -1, "coins": 0, "swipes": 1, "seconds": 31.06})"},
        // Onto the stopper; through the pass and carried by the one-way pass up to the wall;
        // back, stopped by the one-way pass's front.
        {"stopper, one-time pass and a one-way pass",
         CodeWith({{48, '1', '0'}, {51, '5', '0'}, {53, '7', '0'}, {55, '8', '2'}, {58, '4', '0'}}),
         "r,r,l,", R"({"outcome": "rest", "cell": 56, "coins": 0, "swipes": 3, "seconds": 2.76})"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool({"replay", c.code, c.moves});
        // A replay that ends without a win is a valid answer and not bad input: the result goes to
        // the output and the error stream stays empty.
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.out, c.json + "\n") << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
}

// A goal at column 3 ahead of five coins, a wall at column 11: the first slide goes through
// the locked goal and takes every coin; sliding back enters the open goal.
TEST(LevelToolReplay, AWinReportsTheGoalsCellAndTheCoinsWithStatusZero) {
    // From 49 the cube passes the goal at 51, takes the coins at 52 to 56 and stops at 58, before
    // the wall at 59. Sliding left from there brings it back to 51, now open.
    const std::string code = CodeWith({{49, '1', '0'},
                                       {51, '2', '0'},
                                       {52, '3', '0'},
                                       {53, '3', '0'},
                                       {54, '3', '0'},
                                       {55, '3', '0'},
                                       {56, '3', '0'},
                                       {59, '4', '0'}});
    const ToolRun locked = RunTool({"replay", code, "r,"});
    EXPECT_EQ(locked.status, 1);
    EXPECT_EQ(locked.out,
              R"({"outcome": "rest", "cell": 58, "coins": 5, "swipes": 1, "seconds": 2.86})"
              "\n");
    // The win comes on the second move, so the third is not made and swipes is 2.
    const ToolRun won = RunTool({"replay", code, "r,l,r,"});
    EXPECT_EQ(won.status, 0);
    EXPECT_EQ(won.out, R"({"outcome": "won", "cell": 51, "coins": 5, "swipes": 2, "seconds": 4.14})"
                       "\n");
}

// A keyboard player's test play: each key held for ten frames starts one slide and records
// one token, so the recording replays to the same win.
TEST(LevelToolReplay, AKeyboardPlayersTestPlayRecordingReplaysToTheWin) {
    // Down onto a stopper, then right along five coins into the goal.
    const std::string level = CodeWith({{48, '1', '0'},
                                        {72, '5', '0'},
                                        {73, '3', '0'},
                                        {74, '3', '0'},
                                        {75, '3', '0'},
                                        {76, '3', '0'},
                                        {77, '3', '0'},
                                        {78, '2', '0'},
                                        {79, '4', '0'}});
    std::string recorded;
    {
        // The block ends the game host before the recording is replayed, so the replay cannot lean
        // on anything left in it.
        engine::Host host;
        engine::HeadlessDriver driver(host);
        host.scenes().Register(kTestPlayScene, "TestPlay", BuildTestPlayScene);
        // The scene gets its level through this preference, so it must be set before the scene is
        // loaded.
        host.prefs().SetString("Seed", level);
        host.LoadSceneNow(kTestPlayScene);
        constexpr float kFrame = 0.02f;
        driver.Frame(kFrame);
        // No key is pressed until the board has finished dropping in; the test gives up after 5
        // seconds of game time.
        ASSERT_TRUE(driver.RunUntil([] { return !BoardDropping(); }, 5.0f, kFrame));
        // Each key is held for 10 frames of 0.02 s, 0.2 s in all, then released for 1.5 s so that
        // the slide can end before the next key. Down takes the cube two rows, from 48 to the
        // stopper at 72; right takes it over the coins at 73 to 77 into the goal at 78.
        for (const auto& [axis, value] : {std::pair{"Vertical", -1.0f}, {"Horizontal", 1.0f}}) {
            host.input().SetAxis(axis, value);
            driver.Frames(10, kFrame);
            host.input().SetAxis(axis, 0.0f);
            driver.RunFor(1.5f, kFrame);
        }
        ASSERT_TRUE(engine::FindObjectOfType<Goal>()->triggered);
        // Copied out here because the recorder goes away with the host at the end of the block.
        recorded = engine::FindObjectOfType<RecordMovement>()->movements;
    }
    EXPECT_EQ(recorded, "d,r,");
    const ToolRun run = RunTool({"replay", level, recorded});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(R"("outcome": "won")"), std::string::npos) << run.out;
}

TEST(LevelToolReplay, RefusesBadInputWithStatusTwo) {
    const std::string level = CodeWith({{50, '1', '0'}});
    // Moves are counted from 1 and each needs its comma, the last one too, so "r" alone is
    // refused. Leaving the moves out is a usage error, while an empty string is a valid replay
    // without moves.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"replay", "123", "r,"}, "bad level code: a level code has 408 digits, this one has 3"},
        {{"replay", CodeWith({}), "r,"}, "places no cube"},
        {{"replay", level, "r,x,"}, "move 2 is 'x,'"},
        {{"replay", level, "r"}, "move 1 is 'r'"},
        {{"replay", level, "u;"}, "move 1 is 'u;'"},
        {{"replay", level}, "usage"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(LevelToolProgram, RunsFromTheBuildsBinDirectory) {
    const char* bin = std::getenv("GLISSADE_BIN_DIR");
    if (!bin) GTEST_SKIP() << "GLISSADE_BIN_DIR is set by CTest";
    const std::string command = std::string(bin) + "/glissade-level show " +
                                std::string(kLevelCodeLength, '0') + " > /dev/null";
    // A board with nothing on it can be shown, though replay refuses it for want of a cube.
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string bad = std::string(bin) + "/glissade-level show 1 2> /dev/null";
    // std::system gives a wait status in which the exit code is packed, so it must be unpacked
    // before it is compared with 2; a plain 0 needs no unpacking.
    EXPECT_EQ(WEXITSTATUS(std::system(bad.c_str())), 2);
}

}  // namespace
}  // namespace glissade
