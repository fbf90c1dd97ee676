#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

namespace glissade::cards::testing {

// A raw connection to the service, closed with the object.
class RawConnection {
public:
    // `from` picks the loopback address the connection comes from.
    explicit RawConnection(int port, const char* from = "127.0.0.1")
        : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &source.sin_addr);
        bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ =
            bound_ && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(fd_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }
    void Send(const std::string& text) { ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL); }
    // All the service sends until it closes the connection; nothing if it is still open after
    // the wait.
    std::optional<std::string> ReceiveUntilClosed(int waitMs = 5000) {
        std::string received;
        for (;;) {
            pollfd waiting{fd_, POLLIN, 0};
            if (::poll(&waiting, 1, waitMs) <= 0) return std::nullopt;
            char buffer[4096];
            const auto got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got <= 0) return received;
            received.append(buffer, static_cast<std::size_t>(got));
        }
    }
    // What arrives within the wait, the connection open or not.
    std::string ReceiveFor(int waitMs) {
        std::string received;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            pollfd waiting{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
                return received;
            char buffer[4096];
            const auto got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got <= 0) return received;
            received.append(buffer, static_cast<std::size_t>(got));
        }
    }
    bool StillOpen() {
        pollfd waiting{fd_, POLLIN, 0};
        return ::poll(&waiting, 1, 0) == 0;
    }

private:
    int fd_;
    bool bound_ = false;
    bool connected_ = false;
};

// How many replies a run of bytes from the service holds.
inline int CountReplies(const std::string& received) {
    int count = 0;
    for (auto at = received.find("HTTP/1.1 "); at != std::string::npos;
         at = received.find("HTTP/1.1 ", at + 1))
        ++count;
    return count;
}

}  // namespace glissade::cards::testing
