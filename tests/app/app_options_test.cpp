/*
 * Checks how the command line and the environment become the app's options, and how the default
 * window is fitted to a small screen. A parse yields either options or an error text, so the tests
 * look at options before reading through it. Apart from two checks that bring their own
 * environment, arguments go through Parse, whose fake environment keeps the results independent of
 * the machine.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>

#include "app/window_fit.h"
#include "common/fake_environment.h"

namespace {

using glissade::testing::FakeEnvironment;

// Only HOME is set, so the data folder falls back to .local/share below it. The arguments do not
// include the program's name: an empty list means no options at all.
glissade::ParsedOptions Parse(const std::vector<std::string>& args) {
    return glissade::ParseAppOptions(args, FakeEnvironment({{"HOME", "/home/ann"}}));
}

TEST(AppOptions, DefaultsToAPortraitWindowOnSceneZeroWithSaveDataInTheUsersDataFolder) {
    const auto parsed = Parse({});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->scene, 0);
    EXPECT_EQ(parsed.options->size, glm::ivec2(540, 960));
    EXPECT_EQ(parsed.options->dataDir, "/home/ann/.local/share/glissade");
    EXPECT_FALSE(parsed.options->frames);
    EXPECT_FALSE(parsed.options->screenshot);
    EXPECT_FALSE(parsed.options->sizeGiven) << "the default size may shrink to fit the screen";
    EXPECT_FALSE(parsed.options->developer) << "no developer shortcuts for players";
    // The developer switch comes from the environment here, with no argument given.
    EXPECT_TRUE(glissade::ParseAppOptions({}, FakeEnvironment({{"GLISSADE_DEVELOPER", "1"}}))
                    .options->developer);
    // The game's folder goes directly below XDG_DATA_HOME, without the .local/share used under
    // HOME.
    EXPECT_EQ(glissade::ParseAppOptions({}, FakeEnvironment({{"XDG_DATA_HOME", "/data"}}))
                  .options->dataDir,
              "/data/glissade");
}

TEST(AppOptions, ReadsEveryOption) {
    const auto parsed = Parse({"--data-dir", "/tmp/g", "--scene", "2", "--size", "720x1280",
                               "--frames", "30", "--screenshot", "shot.png"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->dataDir, "/tmp/g");
    EXPECT_EQ(parsed.options->scene, 2);
    EXPECT_EQ(parsed.options->size, glm::ivec2(720, 1280));
    EXPECT_TRUE(parsed.options->sizeGiven);
    EXPECT_EQ(parsed.options->frames, 30);
    EXPECT_EQ(parsed.options->screenshot, "shot.png");
    // Asking for help alone is a successful parse, not an error.
    EXPECT_TRUE(Parse({"--help"}).options->help);
}

// Scripts that add an option to a command line they were given get what they added.
TEST(AppOptions, ARepeatedOptionTakesItsLastValue) {
    // Only the repeated option changes: the scene goes from 2 to 5, while the 9 frames given in
    // between stay.
    const auto parsed = Parse({"--scene", "2", "--frames", "9", "--scene", "5"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->scene, 5);
    EXPECT_EQ(parsed.options->frames, 9);
}

// A code or a link to it, as "Copy link" puts it on the clipboard.
TEST(AppOptions, LevelTakesACodeOrALink) {
    // One digit and 407 zeros make the 408 digits of a full code.
    const std::string code = "1" + std::string(407, '0');
    for (const std::string& given : {code, "https://glissade.example/#level=" + code}) {
        const auto parsed = Parse({"--level", given});
        ASSERT_TRUE(parsed.options) << parsed.error;
        // Both forms end as the bare code; the link's part up to "#level=" is cut off.
        EXPECT_EQ(parsed.options->levelCode, code);
    }
    EXPECT_FALSE(Parse({}).options->levelCode);
    // Digits of the wrong number are answered with the number found, here 3; text that is no code
    // is told what a code looks like.
    EXPECT_NE(Parse({"--level", "123"}).error.find("this one has 3"), std::string::npos);
    EXPECT_NE(Parse({"--level", "hello"}).error.find("408 digits"), std::string::npos);
}

TEST(AppOptions, RefusesWhatItCannotUseAndSaysWhy) {
    // The rows cover missing and empty values, numbers that are malformed or out of range,
    // incomplete sizes, an unknown option and a stray word. Each row needs at least one argument,
    // since args[0] labels its failures.
    const std::vector<std::vector<std::string>> bad{
        {"--scene"},
        {"--scene", "two"},
        {"--scene", "-1"},
        {"--size", "540"},
        {"--size", "0x960"},
        {"--size", "540x"},
        {"--size", "99999x960"},
        {"--frames", "0"},
        {"--frames", "3.5"},
        {"--data-dir", ""},
        {"--level"},
        {"--level", ""},
        {"--fast"},
        {"level.txt"},
    };
    for (const auto& args : bad) {
        const auto parsed = Parse(args);
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_FALSE(parsed.error.empty()) << args[0];
    }
}

}  // namespace

// A screen of 1366x768 with a task bar leaves about 728 points, less the window's title bar.
TEST(WindowFit, TheDefaultWindowShrinksToTheLargestPortraitSizeThatFits) {
    // The frame is taken off the usable area, then the 9:16 shape is kept and fractions are
    // dropped. For the small laptop 728 - 30 leaves 698 in height, and 698 * 9 / 16 = 392.6 gives
    // 392. When width is the limit, 400 * 16 / 9 = 711.1 gives 711. Spare room never enlarges the
    // window, as the first row shows, and an unknown area leaves the default size.
    const struct {
        glm::ivec2 usable, frame, expected;
    } cases[] = {
        {{1920, 1040}, {2, 30}, {540, 960}},  // fits
        {{1366, 728}, {2, 30}, {392, 698}},   // a small laptop screen
        {{1366, 728}, {0, 0}, {409, 728}},    // no frame reported
        {{400, 2000}, {0, 0}, {400, 711}},    // too narrow
        {{0, 0}, {0, 0}, {540, 960}},         // the platform does not say
    };
    for (const auto& c : cases)
        EXPECT_EQ(glissade::FitWindowSize({540, 960}, c.usable, c.frame), c.expected) << c.usable.y;
}
