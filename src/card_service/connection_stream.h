#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace glissade::cards {

// One connection as the HTTP library reads and writes it: first the bytes already received,
// then the socket, each wait bounded by the deadline so that a slow client cannot hold the
// worker serving it for longer.
class ConnectionStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionStream(int fd, std::string& received, std::string address, int port,
                     Clock::time_point deadline)
        : fd_(fd),
          received_(received),
          address_(std::move(address)),
          port_(port),
          deadline_(deadline) {}
    // Leaves on the connection only what was received and not yet read: the start of the
    // next request.
    ~ConnectionStream() override { received_.erase(0, consumed_); }
    ConnectionStream(const ConnectionStream&) = delete;
    ConnectionStream& operator=(const ConnectionStream&) = delete;

    bool is_readable() const override;
    bool is_writable() const override { return !failed_; }
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    // Every wait of this stream is its own poll(), so the library's select()-based checks,
    // which refuse descriptors past FD_SETSIZE, have no socket to look at.
    socket_t socket() const override { return INVALID_SOCKET; }

    // A read or write failed or ran past the deadline: the connection must close.
    bool failed() const { return failed_; }

private:
    bool WaitFor(short events);

    int fd_;
    std::string& received_;
    std::size_t consumed_ = 0;
    std::string address_;
    int port_;
    Clock::time_point deadline_;
    bool failed_ = false;
};

}  // namespace glissade::cards
