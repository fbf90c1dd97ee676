#include "card_service/connection_stream.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace glissade::cards {

bool ConnectionStream::WaitUntilWritable() {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        if (left.count() <= 0) return false;
        pollfd waiting{fd_, POLLOUT, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready > 0) return (waiting.revents & POLLOUT) != 0;
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool ConnectionStream::Write(std::string_view bytes, bool more) {
    const int flags = MSG_NOSIGNAL | (more ? MSG_MORE : 0);
    while (!failed_ && !bytes.empty()) {
        const ssize_t wrote = ::send(fd_, bytes.data(), bytes.size(), flags);
        if (wrote > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(wrote));
        } else if (wrote < 0 && errno == EINTR) {
            continue;
        } else if (!(wrote < 0 && errno == EAGAIN && WaitUntilWritable())) {
            failed_ = true;
        }
    }
    return !failed_;
}

}  // namespace glissade::cards
