/*
 * Registers a sink with the global Logger that passes each line to the console call for its level,
 * and returns the sink's id.
 */
#include "platform/backends/web/browser_console_log.h"

#include <emscripten/console.h>

#include <string>

namespace engine {

Logger::SinkId AddBrowserConsole(LogLevel least) {
    return Logger::Global().AddSink(
        [](LogLevel level, std::string_view line) {
            // The console calls need a null-terminated string, which a string_view does not
            // promise.
            const std::string text(line);
            switch (level) {
                case LogLevel::debug:
                case LogLevel::info:
                    emscripten_console_log(text.c_str());
                    break;
                case LogLevel::warning:
                    emscripten_console_warn(text.c_str());
                    break;
                case LogLevel::error:
                    emscripten_console_error(text.c_str());
                    break;
            }
        },
        least);
}

}  // namespace engine
