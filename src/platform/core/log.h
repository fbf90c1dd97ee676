#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log: one plain line per message, no levels, no decoration.
// Lines go to every sink; the game adds standard error and a file, tests add a capture.
class Logger {
public:
    using Sink = std::function<void(std::string_view line)>;
    using SinkId = int;

    void Write(std::string_view line);
    SinkId AddSink(Sink sink);
    void RemoveSink(SinkId id);
    SinkId AddStandardError();
    // Appends to the file; a file that cannot be opened is reported on the other sinks.
    SinkId AddFile(const std::filesystem::path& path);

    // The process-wide log; game and platform code write here.
    static Logger& Global();

private:
    struct Entry {
        SinkId id;
        Sink sink;
    };
    std::vector<Entry> sinks_;
    SinkId nextId_ = 1;
};

// Writes one line to the process-wide debug log.
void DebugLog(std::string_view line);

// Collects every line written to the global log while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view line) const { return Count(line) > 0; }
    int Count(std::string_view line) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Logger::SinkId id_;
};

}  // namespace engine
