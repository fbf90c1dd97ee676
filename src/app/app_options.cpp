#include "app/app_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "common/share_link.h"

namespace glissade {

namespace {

constexpr int kLargestSide = 16384;
constexpr std::array<std::string_view, 6> kValueOptions{"--data-dir", "--scene", "--size",
                                                        "--frames",   "--level", "--screenshot"};

std::optional<int> ParseCount(const std::string& text, int least) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least)
        return std::nullopt;
    return value;
}

std::optional<glm::ivec2> ParseSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = ParseCount(text.substr(0, x), 1);
    const auto height = ParseCount(text.substr(x + 1), 1);
    if (!width || !height || *width > kLargestSide || *height > kLargestSide) return std::nullopt;
    return glm::ivec2(*width, *height);
}

std::filesystem::path DefaultDataDir(const EnvironmentLookup& env) {
    const std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty()) return std::filesystem::path(xdg) / "glissade";
    const std::string home = env("HOME");
    return std::filesystem::path(home.empty() ? "." : home) / ".local" / "share" / "glissade";
}

// Applies one option that takes a value; an empty string when it was fine.
std::string ApplyValue(const std::string& option, const std::string& value, AppOptions& options) {
    if (option == "--data-dir") {
        if (value.empty()) return "--data-dir needs a directory";
        options.dataDir = value;
    } else if (option == "--scene") {
        const auto scene = ParseCount(value, 0);
        if (!scene) return "--scene needs a scene number, not \"" + value + "\"";
        options.scene = *scene;
    } else if (option == "--size") {
        const auto size = ParseSize(value);
        if (!size) return "--size needs WIDTHxHEIGHT, such as 540x960, not \"" + value + "\"";
        options.size = *size;
        options.sizeGiven = true;
    } else if (option == "--level") {
        ShareLink link = ReadLevelText(value);
        if (!link.problem.empty()) return link.problem;
        if (!link.levelCode) return "--level needs a level code of 408 digits or a link to one";
        options.levelCode = std::move(link.levelCode);
    } else if (option == "--frames") {
        const auto frames = ParseCount(value, 1);
        if (!frames) return "--frames needs a positive number, not \"" + value + "\"";
        options.frames = *frames;
    } else {
        if (value.empty()) return "--screenshot needs a file";
        options.screenshot = value;
    }
    return "";
}

}  // namespace

ParsedOptions ParseAppOptions(const std::vector<std::string>& args, const EnvironmentLookup& env) {
    AppOptions options;
    options.dataDir = DefaultDataDir(env);
    options.developer = env("GLISSADE_DEVELOPER") == "1";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        const bool known =
            std::find(kValueOptions.begin(), kValueOptions.end(), option) != kValueOptions.end();
        if (!known) return {std::nullopt, "unknown option " + option};
        if (i + 1 >= args.size()) return {std::nullopt, option + " needs a value"};
        const std::string error = ApplyValue(option, args[++i], options);
        if (!error.empty()) return {std::nullopt, error};
    }
    return {options, ""};
}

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
