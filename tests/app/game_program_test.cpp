#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "cosmetics/palettes.h"
#include "png_pixels.h"
#include "window_fixture.h"

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

class GameProgramTest : public WindowTest {
protected:
    // `environment` goes before the program, such as "GLISSADE_LOG=debug ".
    int RunGame(const std::string& arguments, const std::string& environment = "") {
        const char* binDir = std::getenv("GLISSADE_BIN_DIR");
        const std::filesystem::path game =
            std::filesystem::path(binDir ? binDir : "bin") / "glissade";
        return std::system((environment + Quoted(game) + " --data-dir " + Quoted(dataDir) + " " +
                            arguments + " 2>" + Quoted(ErrorFile()))
                               .c_str());
    }
    std::filesystem::path ErrorFile() const { return dataDir.string() + ".err"; }
};

TEST_F(GameProgramTest, APlaySceneShowsTheBoardInItsPaletteColours) {
    const auto shot = dataDir / "shot.png";
    // The first built-in level, once its blocks have dropped in (a tenth of the way a frame).
    ASSERT_EQ(RunGame("--scene 4 --size 540x960 --frames 240 --screenshot " + Quoted(shot)), 0);
    const PngPixels png = PngPixels::Load(shot);
    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 960);
    const glissade::ScriptableColorPalette& palette = glissade::StandardPalette();
    // The ground's lit tops fill much of the screen; block tops, coins and the cube show too.
    EXPECT_GT(png.ShareNear(palette.groundMain, 0.06f), 0.2f);
    EXPECT_GT(png.ShareNear(palette.cubeMain, 0.08f), 0.003f);
    EXPECT_GT(png.ShareNear(palette.playerMain, 0.08f), 0.0005f);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.sqlite3"));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "glissade.log"));
}

// The first draw of the level queue, as its log line says it; empty when none was logged.
std::string FirstDraw(const std::filesystem::path& log) {
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (const auto at = line.find("trying level: "); at != std::string::npos)
            return line.substr(at);
    }
    return {};
}

TEST_F(GameProgramTest, FreshStartsDrawDifferentFirstLevels) {
    std::set<std::string> draws;
    for (int start = 0; start < 5; ++start) {
        std::filesystem::remove_all(dataDir);
        ASSERT_EQ(RunGame("--frames 60"), 0);
        const std::string draw = FirstDraw(dataDir / "glissade.log");
        ASSERT_FALSE(draw.empty()) << "start " << start << " drew no level";
        draws.insert(draw);
    }
    // All five alike by chance: once in a million starts or rarer.
    EXPECT_GT(draws.size(), 1u);
}

// The debug lines go to the log file always, to the terminal only when asked for.
TEST_F(GameProgramTest, TheTerminalShowsDebugLinesOnlyWithTheSetting) {
    const struct {
        const char* environment;
        bool shown;
    } cases[] = {{"", false}, {"GLISSADE_LOG=warning ", false}, {"GLISSADE_LOG=debug ", true}};
    for (const auto& [environment, shown] : cases) {
        SCOPED_TRACE(environment);
        std::filesystem::remove_all(dataDir);
        ASSERT_EQ(RunGame("--frames 60", environment), 0);
        EXPECT_FALSE(FirstDraw(dataDir / "glissade.log").empty());
        EXPECT_EQ(!FirstDraw(ErrorFile()).empty(), shown);
    }
}

TEST_F(GameProgramTest, AnUnknownLogLevelIsAWarningAndTheGameRuns) {
    ASSERT_EQ(RunGame("--frames 2", "GLISSADE_LOG=loud "), 0);
    std::ifstream err(ErrorFile());
    const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("warning: GLISSADE_LOG names no log level: \"loud\""), std::string::npos)
        << text;
}

TEST_F(GameProgramTest, HelpAndBadOptionsNeedNoWindow) {
    EXPECT_EQ(RunGame("--help >/dev/null"), 0);
    EXPECT_EQ(WEXITSTATUS(RunGame("--size huge")), 2);
}

TEST_F(GameProgramTest, AnUnknownSceneEndsTheGameWithAFailure) {
    EXPECT_EQ(WEXITSTATUS(RunGame("--scene 99 --frames 1")), 1);
}

}  // namespace
