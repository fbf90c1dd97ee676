/*
 * Reads for the HTTP library from the bytes received earlier and, once those are used up, from the
 * socket; writes go straight to the socket. WaitFor supplies the pauses, sleeping in poll() for no
 * longer than the time left until the deadline. A failure or timeout sets failed_, after which
 * WaitFor refuses at once.
 */
#include "card_service/connection_stream.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

#include "card_service/socket_address.h"

namespace glissade::cards {

bool ConnectionStream::WaitFor(short events) {
    while (!failed_) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        // The cast rounds down, so with 0.6 ms left the count is 0 and the wait ends as expired. A
        // negative count must not reach poll(), which would wait without limit.
        if (left.count() <= 0) break;
        pollfd waiting{fd_, events, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready > 0) return (waiting.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready < 0 && errno != EINTR) break;
    }
    failed_ = true;
    return false;
}

bool ConnectionStream::is_readable() const {
    return received_.size() > 0;
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
    if (!received_.empty()) {
        // With 10 bytes held and 4 consumed, a read of 8 gets the remaining 6 and does not go on
        // to the socket.
        const std::size_t taken = std::min(size, received_.size() - consumed_);
        std::memcpy(ptr, received_.data() + consumed_, taken);
        consumed_ += taken;
        if (consumed_ == received_.size()) {
            received_.clear();
            consumed_ = 0;
        }
        return static_cast<ssize_t>(taken);
    }
    while (WaitFor(POLLIN)) {
        const ssize_t got = ::recv(fd_, ptr, size, 0);
        if (got >= 0) return got;
        if (errno != EAGAIN && errno != EINTR) break;
    }
    failed_ = true;
    return -1;
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
        const ssize_t wrote = ::send(fd_, ptr + sent, size - sent, MSG_NOSIGNAL);
        if (wrote > 0) {
            sent += static_cast<std::size_t>(wrote);
            continue;
        }
        // Only a full socket buffer or an interrupted call leads to a wait; the loop then resumes
        // at `sent`.
        if (wrote < 0 && (errno == EAGAIN || errno == EINTR) && WaitFor(POLLOUT)) continue;
        failed_ = true;
        return -1;
    }
    return static_cast<ssize_t>(size);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = address_;
    port = port_;
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    const auto local = LocalAddress(fd_);
    ip = local.address;
    port = local.port;
}

}  // namespace glissade::cards
