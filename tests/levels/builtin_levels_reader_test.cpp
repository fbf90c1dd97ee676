/*
 * Feeds short hand-written level texts to ReadBuiltinLevels through a string stream and compares
 * the entries, or the message of the error, with what is expected. Read gives the stream the
 * source name "levels.txt", which is why the expected messages begin with it. The last test goes
 * through LoadBuiltinLevels with a path instead of a stream.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "board/builtin_levels.h"
#include "common/level_code.h"
#include "common/level_code_builder.h"

namespace glissade::testing {
namespace {

std::string Code(char digit) {
    return std::string(kLevelCodeLength, digit);
}

std::vector<BuiltinLevelEntry> Read(const std::string& text) {
    std::istringstream in(text);
    return ReadBuiltinLevels(in, "levels.txt");
}

// The message of the error a text raises, or "" when it reads.
std::string ErrorOf(const std::string& text) {
    try {
        Read(text);
    } catch (const BadBuiltinLevels& error) {
        return error.what();
    }
    return "";
}

TEST(ReadBuiltinLevels, KeepsTheCodesInOrderAndDropsCommentsAndBlankLines) {
    // Code('3') ends in "\r\n", so the carriage return must not count as part of it, and Code('4')
    // sits right behind a '#', so it must vanish as a comment.
    const std::string text = "# header\n" + Code('1') + "\n\n   \n" + Code('2') +
                             "  # trailing comment\n\t" + Code('3') + "\r\n#" + Code('4') + "\n";
    EXPECT_EQ(Read(text), (std::vector<BuiltinLevelEntry>{{Code('1')}, {Code('2')}, {Code('3')}}));
}

TEST(ReadBuiltinLevels, TakesTheParFromTheCommentOnTheCodesLine) {
    const std::string text = "# Level 1, par 9 in the heading is not the code's\n" + Code('1') +
                             "  # par 12\n" + Code('2') + " #par 3\n" + Code('3') + "  # par x\n" +
                             Code('4') + "\n";
    // A par that is absent or not a number, as in "par x", reads as 0. The 9 stands above the
    // first code and must not carry over to it.
    EXPECT_EQ(Read(text), (std::vector<BuiltinLevelEntry>{
                              {Code('1'), 12}, {Code('2'), 3}, {Code('3'), 0}, {Code('4'), 0}}));
}

TEST(ReadBuiltinLevels, NamesTheSourceAndLineOfACodeThatWouldNotDecode) {
    struct Case {
        std::string badLine;
        std::string says;
    };
    // The bad line comes third, after a comment and a good code, so ":3:" also shows that comment
    // lines are counted.
    const Case cases[] = {
        {Code('0').substr(1), "levels.txt:3: a level code has 408 digits"},
        {Code('0') + "0", "levels.txt:3: a level code has 408 digits"},
        {"x" + Code('0').substr(1), "levels.txt:3: character 0 is 'x'"},
        {Code(testing::kUnknownKindDigit), "levels.txt:3: character 0 is '" +
                                               std::string(1, testing::kUnknownKindDigit) +
                                               "', an unknown block kind"},
        {Code('0') + " 1", "levels.txt:3: a level code has 408 digits"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf("# levels\n" + Code('0') + "\n" + c.badLine + "\n");
        // rfind from position 0 can match only at the very start, so this compares the beginning
        // of the message and leaves its ending open.
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
    }
}

TEST(LoadBuiltinLevels, SaysWhichFileCannotBeRead) {
    try {
        LoadBuiltinLevels("/nonexistent/builtin.txt");
        FAIL() << "a missing file read";
    } catch (const BadBuiltinLevels& error) {
        EXPECT_STREQ(error.what(), "/nonexistent/builtin.txt: cannot be read");
    }
}

}  // namespace
}  // namespace glissade::testing
