#pragma once

#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace glissade {

// The lowest level that the terminal or the browser console shows. Warnings and errors by
// default; a setting turns on the debug lines.
struct LogSetting {
    engine::LogLevel level = engine::LogLevel::warning;
    // Why the setting was not used; empty when it was.
    std::string problem;
};

// Reads a setting's value ("debug", "info", "warning" or "error"; empty for the default);
// `name` is how the problem names the setting.
LogSetting ReadLogSetting(std::string_view value, std::string_view name);

}  // namespace glissade
