#include "level_tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "board/level_code.h"

namespace glissade {
namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun RunTool(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = RunLevelTool(args, out, err);
    return {status, out.str(), err.str()};
}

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
    std::string expected = "Po#S=.......\n<^>vLURD....\n";
    for (int row = 2; row < 16; ++row) expected += "............\n";
    expected += "...........G\n";
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
}

TEST(LevelToolShow, RefusesBadCodesWithStatusTwo) {
    std::string letter = CodeWith({});
    letter[37] = 'q';
    std::string kind = CodeWith({});
    kind[5] = '9';
    const std::pair<std::string, std::string> cases[] = {
        {"12345", "has 5 characters"},
        {std::string(409, '0'), "has 409 characters"},
        {letter, "character 37 is 'q'"},
        {kind, "character 5 is '9', an unknown block kind"},
    };
    for (const auto& [code, message] : cases) {
        const ToolRun run = RunTool({"show", code});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(LevelTool, UnknownCommandsAndMissingArgumentsAreBadInput) {
    EXPECT_EQ(RunTool({}).status, 2);
    EXPECT_EQ(RunTool({"show"}).status, 2);
    EXPECT_EQ(RunTool({"frobnicate"}).status, 2);
    EXPECT_EQ(RunTool({"--help"}).status, 0);
}

TEST(LevelToolProgram, RunsFromTheBuildsBinDirectory) {
    const char* bin = std::getenv("GLISSADE_BIN_DIR");
    if (!bin) GTEST_SKIP() << "GLISSADE_BIN_DIR is set by CTest";
    const std::string command =
        std::string(bin) + "/glissade-level show " + std::string(kLevelCodeLength, '0') +
        " > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string bad = std::string(bin) + "/glissade-level show 1 2> /dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(bad.c_str())), 2);
}

}  // namespace
}  // namespace glissade
