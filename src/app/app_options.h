#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace glissade {

// What the game was asked to do on its command line.
struct AppOptions {
    std::filesystem::path dataDir;
    int scene = 0;
    // --level: the level code to play at once, as a share link plays it; it wins over --scene.
    std::optional<std::string> levelCode;
    glm::ivec2 size{540, 960};
    // The size was asked for with --size: the window keeps it even when it does not fit.
    bool sizeGiven = false;
    // GLISSADE_DEVELOPER=1: shortcuts for testing the game by hand (F11 in the colour shop
    // fills the wallet with 500 coins).
    bool developer = false;
    // Quit after this many frames.
    std::optional<int> frames;
    // Write the last frame here as PNG before quitting.
    std::optional<std::filesystem::path> screenshot;
    // Every frame moves the game on by this many seconds, however long it took: for runs that
    // must not depend on the machine's speed or load (the window tests).
    std::optional<float> frameStep;
    bool help = false;
};

// Parsed options, or why the command line was refused.
struct ParsedOptions {
    std::optional<AppOptions> options;
    std::string error;
};

// Reads an environment variable; empty when unset.
using EnvironmentLookup = std::function<std::string(const char* name)>;

// Parses the arguments after the program name. The data directory defaults to
// $XDG_DATA_HOME/glissade, else ~/.local/share/glissade.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args, const EnvironmentLookup& env);

std::string UsageText();

}  // namespace glissade
