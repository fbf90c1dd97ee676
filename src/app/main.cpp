/*
 * Turns the command line into an exit status: 2 for refused arguments, 0 after help, 1 when the
 * game cannot start, otherwise what Run returns.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const glissade::ParsedOptions parsed = glissade::ParseAppOptions(args, [](const char* name) {
        const char* value = std::getenv(name);
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        return std::string(value ? value : "");
    });
    if (!parsed.options) {
        std::fprintf(stderr, "glissade: %s\n%s", parsed.error.c_str(),
                     glissade::UsageText().c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(glissade::UsageText().c_str(), stdout);
        return 0;
    }
    glissade::GameApp app(*parsed.options);
    if (!app.Start()) return 1;
    return app.Run();
}
