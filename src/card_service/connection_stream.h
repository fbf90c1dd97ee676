#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace glissade::cards {

// Writes a reply to one connection, each wait bounded by the deadline so that a client that
// does not read cannot hold the worker serving it for longer.
class ConnectionStream {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionStream(int fd, Clock::time_point deadline) : fd_(fd), deadline_(deadline) {}

    // Keeps the bytes to go out with the next write, in one call: a reply's head and body.
    void Hold(std::string bytes) { held_ = std::move(bytes); }
    // Writes what is held, then the bytes.
    bool Write(std::string_view bytes);
    // A write failed or ran past the deadline: the connection must close.
    bool failed() const { return failed_; }

private:
    bool WaitUntilWritable();
    bool Send(std::string_view first, std::string_view second);

    int fd_;
    Clock::time_point deadline_;
    std::string held_;
    bool failed_ = false;
};

}  // namespace glissade::cards
