#pragma once

#include <chrono>
#include <string_view>

namespace glissade::cards {

// Writes a reply to one connection, each wait bounded by the deadline so that a client that
// does not read cannot hold the worker serving it for longer.
class ConnectionStream {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionStream(int fd, Clock::time_point deadline) : fd_(fd), deadline_(deadline) {}

    // `more` says that more of the reply follows at once, so the bytes may wait for it.
    bool Write(std::string_view bytes, bool more = false);
    // A write failed or ran past the deadline: the connection must close.
    bool failed() const { return failed_; }

private:
    bool WaitUntilWritable();

    int fd_;
    Clock::time_point deadline_;
    bool failed_ = false;
};

}  // namespace glissade::cards
