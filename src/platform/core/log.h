#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace engine {

// How much a log line matters. Debug lines trace what the game does; warnings say that
// something the player or a maintainer expects did not happen; errors stop a part of the game.
enum class LogLevel { debug, info, warning, error };

// "debug", "info", "warning" or "error"; nothing for any other text.
std::optional<LogLevel> LogLevelNamed(std::string_view name);

// The process-wide log: one line per message, to every output whose level it reaches. The game
// adds standard error and a file, the browser its console, tests a capture.
class Logger {
public:
    using Sink = std::function<void(LogLevel level, std::string_view line)>;
    using SinkId = int;

    Logger();
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void Write(LogLevel level, std::string_view line);
    // The sink gets the bare line of every message at `least` or above. It must not add or
    // remove sinks, nor write to the log, while it runs.
    SinkId AddSink(Sink sink, LogLevel least);
    void RemoveSink(SinkId id);
    // Each line after its level, as in "warning: sound is off: ...".
    SinkId AddStandardError(LogLevel least);
    // Every message, with its time and level, appended and flushed line by line so that it
    // survives a crash; a file that cannot be opened is reported on the other outputs.
    SinkId AddFile(const std::filesystem::path& path);

    static Logger& Global();

private:
    struct Outputs;
    std::shared_ptr<spdlog::logger> logger_;
    std::unique_ptr<Outputs> outputs_;
};

// Write one line to the process-wide log at each level.
void DebugLog(std::string_view line);
void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

// Collects every line written to the global log while it lives, with its level; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view line) const { return Count(line) > 0; }
    int Count(std::string_view line) const;
    // The level of the first such line; nothing when it was not written.
    std::optional<LogLevel> LevelOf(std::string_view line) const;
    void Clear();

private:
    std::vector<std::string> lines_;
    std::vector<LogLevel> levels_;
    Logger::SinkId id_;
};

}  // namespace engine
