/*
 * Passes each line to the sinks one after another, in the order they were added and before Write
 * returns. AddSink gives out the id that RemoveSink takes, and LogCapture uses that pair to
 * collect lines for as long as it lives.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine {

void Logger::Write(std::string_view line) {
    // Copy first: a sink may add or remove sinks while it runs.
    const auto sinks = sinks_;
    for (const auto& entry : sinks)
        entry.sink(line);
}

Logger::SinkId Logger::AddSink(Sink sink) {
    // Ids count up from 1, which leaves 0 free to mean that a file could not be opened.
    const SinkId id = nextId_++;
    sinks_.push_back({id, std::move(sink)});
    return id;
}

void Logger::RemoveSink(SinkId id) {
    std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

Logger::SinkId Logger::AddStandardError() {
    return AddSink([](std::string_view line) { std::cerr << line << '\n'; });
}

Logger::SinkId Logger::AddFile(const std::filesystem::path& path) {
    // Shared because a std::function must be copyable and Write copies the sinks; the file closes
    // with the last copy.
    auto file = std::make_shared<std::ofstream>(path, std::ios::app);
    if (!*file) {
        Write("could not open the log file " + path.string());
        return 0;
    }
    // Flushed per line so that the log survives a crash.
    return AddSink([file](std::string_view line) { *file << line << std::endl; });
}

Logger& Logger::Global() {
    static Logger logger;
    return logger;
}

void DebugLog(std::string_view line) {
    Logger::Global().Write(line);
}

LogCapture::LogCapture()
    : id_(Logger::Global().AddSink([this](std::string_view line) { lines_.emplace_back(line); })) {}

LogCapture::~LogCapture() {
    Logger::Global().RemoveSink(id_);
}

int LogCapture::Count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace engine
