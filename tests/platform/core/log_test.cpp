/*
 * Checks which lines reach an output of the logger, how they look in a file and what happens when
 * a file cannot be opened. Outputs are added to the one global logger and stay until removed by
 * their id, so the tests take out again those they add. LogCapture serves where a test needs the
 * level of a line.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Log, AnOutputGetsTheLinesAtItsLevelAndAbove) {
    std::vector<std::string> seen;
    const Logger::SinkId id = Logger::Global().AddSink(
        [&](LogLevel, std::string_view line) { seen.emplace_back(line); }, LogLevel::warning);
    DebugLog("a trace");
    LogInfo("a note");
    LogWarning("a warning");
    LogError("an error");
    // The output writes to a local vector by reference, so it must be removed before the test
    // returns.
    Logger::Global().RemoveSink(id);
    LogError("after the output went");
    EXPECT_EQ(seen, (std::vector<std::string>{"a warning", "an error"}));
}

TEST(Log, ACaptureKeepsEachLinesLevel) {
    LogCapture capture;
    DebugLog("trace");
    LogWarning("warned");
    EXPECT_EQ(capture.LevelOf("trace"), LogLevel::debug);
    EXPECT_EQ(capture.LevelOf("warned"), LogLevel::warning);
    EXPECT_EQ(capture.LevelOf("never written"), std::nullopt);
}

TEST(Log, TheFileKeepsEveryLineWithItsLevelAcrossRuns) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("glissade-log-test-" + std::to_string(::getpid())) / "glissade.log";
    for (const char* run : {"first run", "second run"}) {
        const Logger::SinkId id = Logger::Global().AddFile(file);
        ASSERT_NE(id, 0);
        DebugLog(run);
        // Read while the output is open: each line is on disk as soon as it is written.
        std::ifstream in(file);
        // Keeps only the last line: in the second run the file already holds the line from the
        // first.
        std::string last;
        for (std::string line; std::getline(in, line);)
            last = line;
        EXPECT_TRUE(last.ends_with(std::string(" debug: ") + run)) << last;
        Logger::Global().RemoveSink(id);
    }
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    // One line from each run: opening the file again adds to it and does not empty it.
    EXPECT_EQ(lines, 2);
    std::filesystem::remove_all(file.parent_path());
}

TEST(Log, AFileThatCannotBeOpenedIsAWarning) {
    LogCapture capture;
    // Folders cannot be created under /proc, so the open fails whatever rights the test runs with.
    // An id of 0 reports the failure.
    EXPECT_EQ(Logger::Global().AddFile("/proc/no-such-folder/glissade.log"), 0);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.lines()[0].starts_with("could not open the log file"));
    EXPECT_EQ(capture.LevelOf(capture.lines()[0]), LogLevel::warning);
}

TEST(Log, LevelsAreNamedAsTheSettingWritesThem) {
    EXPECT_EQ(LogLevelNamed("debug"), LogLevel::debug);
    EXPECT_EQ(LogLevelNamed("info"), LogLevel::info);
    EXPECT_EQ(LogLevelNamed("warning"), LogLevel::warning);
    EXPECT_EQ(LogLevelNamed("error"), LogLevel::error);
    // Names are matched by case, and an unknown one gives no level instead of some default.
    EXPECT_EQ(LogLevelNamed("DEBUG"), std::nullopt);
    EXPECT_EQ(LogLevelNamed(""), std::nullopt);
}

}  // namespace
}  // namespace engine
