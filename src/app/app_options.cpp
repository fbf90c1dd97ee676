/*
 * Turns the command line and a few environment variables into AppOptions, or into one message
 * saying why they were refused. Defaults from the environment are filled in first; the parser then
 * collects most values as plain text, and ApplyStart and ApplyRun check and convert them in that
 * order. The first complaint ends the work, and the half-filled options are dropped with it.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "common/command_line.h"
#include "common/share_link.h"

namespace glissade {

namespace {

constexpr int kLargestSide = 16384;

// The whole text must be one decimal int of at least the given least. Empty text, trailing
// characters, a leading plus or space and a number too large for int all give nullopt: "12" reads
// as 12, "12a" stops before the end and is refused.
std::optional<int> ParseCount(const std::string& text, int least) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least)
        return std::nullopt;
    return value;
}

std::optional<glm::ivec2> ParseSize(const std::string& text) {
    // Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for
    // the height, which ParseCount refuses.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = ParseCount(text.substr(0, x), 1);
    const auto height = ParseCount(text.substr(x + 1), 1);
    if (!width || !height || *width > kLargestSide || *height > kLargestSide) return std::nullopt;
    return glm::ivec2(*width, *height);
}

std::filesystem::path DefaultDataDir(const EnvironmentLookup& env) {
    const std::string xdg = env("XDG_DATA_HOME");
    // A variable set to nothing counts as unset. With no HOME either, the path becomes relative to
    // the working directory.
    if (!xdg.empty()) return std::filesystem::path(xdg) / "glissade";
    const std::string home = env("HOME");
    return std::filesystem::path(home.empty() ? "." : home) / ".local" / "share" / "glissade";
}

// The options' values as written, checked and converted once the command line is read.
struct OptionTexts {
    // An empty optional means the option was not given, so the default already in AppOptions
    // stands.
    std::optional<std::string> dataDir, scene, level, size, frames, screenshot;
};

// Where the game starts: its data, its scene or a level; an empty string when they were fine.
std::string ApplyStart(const OptionTexts& texts, AppOptions& options) {
    if (texts.dataDir) {
        if (texts.dataDir->empty()) return "--data-dir needs a directory";
        options.dataDir = *texts.dataDir;
    }
    if (texts.scene) {
        // Zero is a valid scene, hence the lower bound of 0; whether a scene of that number exists
        // is not checked here.
        const auto scene = ParseCount(*texts.scene, 0);
        if (!scene) return "--scene needs a scene number, not \"" + *texts.scene + "\"";
        options.scene = *scene;
    }
    if (texts.level) {
        ShareLink link = ReadLevelText(*texts.level);
        if (!link.problem.empty()) return link.problem;
        // Text can be read without a problem and still hold no level, so the missing code needs
        // its own refusal.
        if (!link.levelCode) return "--level needs a level code of 408 digits or a link to one";
        options.levelCode = std::move(link.levelCode);
    }
    return "";
}

// The window and the run; an empty string when they were fine.
std::string ApplyRun(const OptionTexts& texts, AppOptions& options) {
    if (texts.size) {
        const auto size = ParseSize(*texts.size);
        if (!size) return "--size needs WIDTHxHEIGHT, such as 540x960, not \"" + *texts.size + "\"";
        options.size = *size;
        // Set even when the size equals the default: --size 540x960 also keeps the window from
        // being fitted to the screen.
        options.sizeGiven = true;
    }
    if (texts.frames) {
        const auto frames = ParseCount(*texts.frames, 1);
        if (!frames) return "--frames needs a positive number, not \"" + *texts.frames + "\"";
        options.frames = *frames;
    }
    if (texts.screenshot) {
        if (texts.screenshot->empty()) return "--screenshot needs a file";
        options.screenshot = *texts.screenshot;
    }
    return "";
}

}  // namespace

ParsedOptions ParseAppOptions(const std::vector<std::string>& args, const EnvironmentLookup& env) {
    AppOptions options;
    options.dataDir = DefaultDataDir(env);
    options.developer = env("GLISSADE_DEVELOPER") == "1";

    // UsageText() is the help.
    CLI::App parser;
    OptionTexts texts;
    // Removes CLI11's built-in help flag, which would clash with the one added next and would end
    // parsing with an exception, reported here as an error.
    parser.set_help_flag();
    parser.add_flag("-h,--help", options.help);
    parser.add_option("--data-dir", texts.dataDir);
    parser.add_option("--scene", texts.scene);
    parser.add_option("--level", texts.level);
    parser.add_option("--size", texts.size);
    parser.add_option("--frames", texts.frames);
    parser.add_option("--screenshot", texts.screenshot);
    try {
        ParseArguments(parser, args);
    } catch (const CLI::ParseError& refused) {
        return {std::nullopt, refused.what()};
    }
    // These checks run even with --help, so a bad value beside it still yields an error.
    std::string error = ApplyStart(texts, options);
    if (error.empty()) error = ApplyRun(texts, options);
    if (!error.empty()) return {std::nullopt, error};
    return {options, ""};
}

// The defaults are written out by hand here and must be changed together with those in AppOptions
// and DefaultDataDir.
std::string UsageText() {
    return "usage: glissade [options]\n"
           "  --data-dir DIR     save data and log here (default $XDG_DATA_HOME/glissade)\n"
           "  --scene N          start in scene N (default 0)\n"
           "  --size WxH         window size in pixels (default 540x960, or the largest\n"
           "                     portrait size that fits the screen)\n"
           "  --level CODE       play the level of a level code or a link to one\n"
           "  --frames N         quit after N frames\n"
           "  --screenshot FILE  write the last frame as PNG before quitting\n"
           "  --help             show this text\n"
           "Alt+Enter switches full screen. GLISSADE_DEVELOPER=1 turns on F11 in the colour\n"
           "shop, which sets the wallet to 500 coins.\n";
}

}  // namespace glissade
