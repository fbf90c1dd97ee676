/*
 * Passes each log line to a set of outputs that can change while the program runs. The free
 * functions write to one global Logger, whose spdlog logger has a single distributing sink; that
 * sink hands the message to every added output, and each output drops what lies below its own
 * level. Adding an output yields an id, the key for removing it later. LogCapture is such an
 * output, joined for as long as the object lives.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

namespace {

spdlog::level::level_enum SpdlogLevel(LogLevel level) {
    switch (level) {
        case LogLevel::debug:
            return spdlog::level::debug;
        case LogLevel::info:
            return spdlog::level::info;
        case LogLevel::warning:
            return spdlog::level::warn;
        case LogLevel::error:
            return spdlog::level::err;
    }
    return spdlog::level::err;
}

// Folds spdlog's wider scale into four levels: trace counts as debug, and critical falls through
// to error.
LogLevel OurLevel(spdlog::level::level_enum level) {
    if (level <= spdlog::level::debug) return LogLevel::debug;
    if (level == spdlog::level::info) return LogLevel::info;
    if (level == spdlog::level::warn) return LogLevel::warning;
    return LogLevel::error;
}

// Hands the bare text of each message to a function.
class CallbackSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit CallbackSink(Logger::Sink write) : write_(std::move(write)) {}

protected:
    // The base class holds its mutex during this call, so a callback that logs again would wait on
    // itself. The text view is valid only until the call returns.
    void sink_it_(const spdlog::details::log_msg& message) override {
        write_(OurLevel(message.level),
               std::string_view(message.payload.data(), message.payload.size()));
    }
    void flush_() override {}

private:
    Logger::Sink write_;
};

}  // namespace

std::optional<LogLevel> LogLevelNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
        {"debug", LogLevel::debug},
        {"info", LogLevel::info},
        {"warning", LogLevel::warning},
        {"error", LogLevel::error},
    };
    for (const auto& [text, level] : kNames) {
        if (text == name) return level;
    }
    return std::nullopt;
}

struct Logger::Outputs {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> all =
        std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::mutex mutex;
    std::map<SinkId, spdlog::sink_ptr> byId;
    // Ids start at 1, which leaves 0 free as AddFile's failure value; RemoveSink(0) finds no entry
    // and does nothing.
    SinkId nextId = 1;

    SinkId Add(spdlog::sink_ptr sink, LogLevel least) {
        sink->set_level(SpdlogLevel(least));
        all->add_sink(sink);
        // Guards the map and the counter only; the distributing sink has its own lock.
        const std::lock_guard lock(mutex);
        byId.emplace(nextId, std::move(sink));
        return nextId++;
    }
};

Logger::Logger() : outputs_(std::make_unique<Outputs>()) {
    logger_ = std::make_shared<spdlog::logger>("glissade", outputs_->all);
    // The logger lets everything through, so the level of each output alone decides. Flushing from
    // trace upwards means a flush after every message.
    logger_->set_level(spdlog::level::trace);
    logger_->flush_on(spdlog::level::trace);
}

Logger::~Logger() = default;

void Logger::Write(LogLevel level, std::string_view line) {
    logger_->log(SpdlogLevel(level), line);
}

Logger::SinkId Logger::AddSink(Sink sink, LogLevel least) {
    auto callback = std::make_shared<CallbackSink>(std::move(sink));
    callback->set_pattern("%v");
    return outputs_->Add(std::move(callback), least);
}

void Logger::RemoveSink(SinkId id) {
    spdlog::sink_ptr sink;
    {
        const std::lock_guard lock(outputs_->mutex);
        const auto found = outputs_->byId.find(id);
        if (found == outputs_->byId.end()) return;
        sink = found->second;
        outputs_->byId.erase(found);
    }
    // Takes the distributing sink's lock, so a message being delivered finishes first and the
    // callback is not called once this returns. The local pointer keeps the sink alive until then.
    outputs_->all->remove_sink(sink);
}

Logger::SinkId Logger::AddStandardError(LogLevel least) {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    sink->set_pattern("%l: %v");
    return outputs_->Add(std::move(sink), least);
}

Logger::SinkId Logger::AddFile(const std::filesystem::path& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string());
        sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
        return outputs_->Add(std::move(sink), LogLevel::debug);
    } catch (const spdlog::spdlog_ex& failure) {
        // Opening failed before anything was added, so this reaches just the outputs that joined
        // earlier.
        Write(LogLevel::warning,
              "could not open the log file " + path.string() + " (" + failure.what() + ")");
        return 0;
    }
}

Logger& Logger::Global() {
    static Logger logger;
    return logger;
}

void DebugLog(std::string_view line) {
    Logger::Global().Write(LogLevel::debug, line);
}

void LogInfo(std::string_view line) {
    Logger::Global().Write(LogLevel::info, line);
}

void LogWarning(std::string_view line) {
    Logger::Global().Write(LogLevel::warning, line);
}

void LogError(std::string_view line) {
    Logger::Global().Write(LogLevel::error, line);
}

// The callback holds this object's address. The id is declared after both vectors, so they exist
// before the first line can arrive.
LogCapture::LogCapture()
    : id_(Logger::Global().AddSink(
          [this](LogLevel level, std::string_view line) {
              lines_.emplace_back(line);
              levels_.push_back(level);
          },
          LogLevel::debug)) {}

LogCapture::~LogCapture() {
    Logger::Global().RemoveSink(id_);
}

int LogCapture::Count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

std::optional<LogLevel> LogCapture::LevelOf(std::string_view line) const {
    const auto found = std::find(lines_.begin(), lines_.end(), line);
    if (found == lines_.end()) return std::nullopt;
    // Both vectors grow together, so a line found at index 2 has its level at index 2.
    return levels_[static_cast<std::size_t>(found - lines_.begin())];
}

void LogCapture::Clear() {
    lines_.clear();
    levels_.clear();
}

}  // namespace engine
