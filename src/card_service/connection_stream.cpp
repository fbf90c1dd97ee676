/*
 * Sends a reply over a socket, gathering held and new bytes into one system call and polling only
 * when the socket takes no more. A failure is kept, so later writes return false without sending.
 */
#include "card_service/connection_stream.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>

namespace glissade::cards {

bool ConnectionStream::WaitUntilWritable() {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        // The time left is cut to whole milliseconds, so less than 1 ms counts as expired; a poll
        // that times out or is interrupted comes back here.
        if (left.count() <= 0) return false;
        pollfd waiting{fd_, POLLOUT, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready > 0) return (waiting.revents & POLLOUT) != 0;
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool ConnectionStream::Write(std::string_view bytes) {
    const std::string held = std::move(held_);
    held_.clear();
    return Send(held, bytes);
}

bool ConnectionStream::Send(std::string_view first, std::string_view second) {
    while (!failed_ && (!first.empty() || !second.empty())) {
        iovec parts[2] = {{const_cast<char*>(first.data()), first.size()},
                          {const_cast<char*>(second.data()), second.size()}};
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = 2;
        const ssize_t wrote = ::sendmsg(fd_, &message, MSG_NOSIGNAL);
        if (wrote > 0) {
            auto sent = static_cast<std::size_t>(wrote);
            // With 300 bytes in the first part and 1000 in the second, a send of 500 drops all
            // 300, then 200 of the second.
            const std::size_t fromFirst = std::min(sent, first.size());
            first.remove_prefix(fromFirst);
            second.remove_prefix(sent - fromFirst);
        } else if (wrote < 0 && errno == EINTR) {
            continue;
        } else if (!(wrote < 0 && errno == EAGAIN && WaitUntilWritable())) {
            failed_ = true;
        }
    }
    return !failed_;
}

}  // namespace glissade::cards
