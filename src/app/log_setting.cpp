/*
 * Turns a setting's text into a log level; text that names none still yields a usable level, with
 * the complaint returned for the caller to log.
 */
#include "app/log_setting.h"

namespace glissade {

LogSetting ReadLogSetting(std::string_view value, std::string_view name) {
    if (value.empty()) return {};
    if (const auto level = engine::LogLevelNamed(value)) return {*level, ""};
    return {engine::LogLevel::warning,
            std::string(name) + " names no log level: \"" + std::string(value) +
                "\" (debug, info, warning or error); the log shows warnings and errors"};
}

}  // namespace glissade
