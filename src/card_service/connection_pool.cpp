/*
 * Holds many client connections with few threads: one watcher waits on the sockets with epoll and
 * reads what arrives, and workers answer the requests. A connection goes from Adopt to the
 * watcher, through the queue to a worker, and back to the watcher by Rearm. Its `working` flag,
 * changed under mutex_, marks it as taken: while it is set, the sweep and MakeRoom pass the
 * connection over. Events carry a connection's id, which is looked up in connections_, so one that
 * was closed meanwhile is simply not found.
 */
#include "card_service/connection_pool.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "card_service/connection_stream.h"
#include "card_service/request_head.h"
#include "card_service/socket_address.h"

namespace glissade::cards {

namespace {

// Marks the events of wake_, so no connection may have the id 0.
constexpr std::uint64_t kWakeId = 0;
// Both the longest wait in epoll and the least time between sweeps, so a connection can outlast
// its deadline by a little more than this.
constexpr auto kSweepInterval = std::chrono::milliseconds(100);

// A short reply to a connection that is about to close; a client that does not read it
// loses nothing it could use.
void Tell(int fd, const char* statusLine) {
    const std::string reply = std::string("HTTP/1.1 ") + statusLine +
                              "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    // MSG_NOSIGNAL turns a vanished client into an error instead of a SIGPIPE that would end the
    // process. Some callers hold mutex_, which is bearable because the socket is non-blocking and
    // the send cannot wait.
    [[maybe_unused]] const auto sent = ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace

ConnectionPool::ConnectionPool(ConnectionLimits limits, Serve serve)
    : limits_(limits), serve_(std::move(serve)) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (epoll_ < 0 || wake_ < 0) throw std::runtime_error("cannot watch connections");
    epoll_event event{EPOLLIN, {.u64 = kWakeId}};
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
    // Started only now because Watch uses epoll_ and wake_ at once.
    watcher_ = std::thread([this] { Watch(); });
    // At least one worker, even for a limit of 0, or queued requests would never be answered.
    for (int i = 0; i < std::max(1, limits_.workers); ++i)
        workers_.emplace_back([this] { Work(); });
}

ConnectionPool::~ConnectionPool() {
    Stop();
    ::close(wake_);
    ::close(epoll_);
}

void ConnectionPool::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Lets the destructor call Stop again after an explicit one.
        if (stopping_) return;
        stopping_ = true;
        // Wakes workers that wait on a slow client.
        for (const auto& [id, connection] : connections_)
            ::shutdown(connection->fd, SHUT_RDWR);
    }
    // Makes wake_ readable, on which the watcher returns.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto woke = ::write(wake_, &one, sizeof one);
    ready_.notify_all();
    watcher_.join();
    for (auto& worker : workers_)
        worker.join();
    // The sockets were only shut down above and are closed here, after the joins: a descriptor
    // closed earlier could be given to a new file while a worker still used the number.
    std::lock_guard lock(mutex_);
    for (const auto& [id, connection] : connections_)
        ::close(connection->fd);
    connections_.clear();
    perAddress_.clear();
}

// Takes over the descriptor and closes it when there is no room. It must be non-blocking because
// Receive reads until nothing is left.
void ConnectionPool::Adopt(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    auto connection = std::make_shared<Connection>();
    connection->fd = fd;
    const auto peer = PeerAddress(fd);
    connection->address = peer.address;
    connection->port = peer.port;
    connection->opened = Clock::now();
    connection->deadline = connection->opened + limits_.idle;
    std::lock_guard lock(mutex_);
    if (stopping_ || !MakeRoom(connection->address)) {
        Tell(fd, "503 Service Unavailable");
        ::close(fd);
        return;
    }
    connection->id = nextId_++;
    connections_[connection->id] = connection;
    ++perAddress_[connection->address];
    // EPOLLONESHOT silences the socket after one event until Rearm, so the watcher does not read
    // while a worker has the connection. Bytes that came before this call are still reported.
    epoll_event event{EPOLLIN | EPOLLRDHUP | EPOLLONESHOT, {.u64 = connection->id}};
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
}

// Closes the connection that has waited longest, of this address when the address is at its
// bound, of any when the pool is; false when every such connection is busy with a request.
bool ConnectionPool::MakeRoom(const std::string& address) {
    const bool addressFull = perAddress_[address] >= limits_.perAddress;
    const bool poolFull = static_cast<int>(connections_.size()) >= limits_.total;
    if (!addressFull && !poolFull) return true;
    ConnectionPtr oldest;
    for (const auto& [id, connection] : connections_) {
        // When the address is full only its own connections qualify, even if the pool is full too;
        // closing one makes room under both bounds.
        if (connection->working || (addressFull && connection->address != address)) continue;
        // Age counts from the opening, not from the last request.
        if (!oldest || connection->opened < oldest->opened) oldest = connection;
    }
    if (!oldest) return false;
    CloseLocked(oldest);
    return true;
}

// The caller holds mutex_. Only the call that erases the entry closes the descriptor, so closing
// twice cannot hit a number already reused.
void ConnectionPool::CloseLocked(const ConnectionPtr& connection) {
    if (!connections_.erase(connection->id)) return;
    if (--perAddress_[connection->address] == 0) perAddress_.erase(connection->address);
    ::close(connection->fd);
}

void ConnectionPool::Close(const ConnectionPtr& connection) {
    std::lock_guard lock(mutex_);
    CloseLocked(connection);
}

void ConnectionPool::Watch() {
    epoll_event events[64];
    auto swept = Clock::now();
    for (;;) {
        const int count =
            ::epoll_wait(epoll_, events, 64, static_cast<int>(kSweepInterval.count()));
        for (int i = 0; i < count; ++i) {
            if (events[i].data.u64 == kWakeId) return;
            ConnectionPtr connection;
            {
                std::lock_guard lock(mutex_);
                const auto it = connections_.find(events[i].data.u64);
                // An earlier event of the same batch, or another thread, may have closed the
                // connection since epoll reported it.
                if (it == connections_.end() || it->second->working) continue;
                connection = it->second;
                connection->working = true;
            }
            Receive(connection);
        }
        // Goes by the clock rather than by epoll's timeout, so a pool that is never quiet is swept
        // as well.
        if (Clock::now() - swept >= kSweepInterval) {
            CloseExpired();
            swept = Clock::now();
        }
    }
}

void ConnectionPool::Receive(const ConnectionPtr& connection) {
    const bool wasWaiting = connection->received.empty();
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::recv(connection->fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            connection->received.append(buffer, static_cast<std::size_t>(got));
            // Bounds the memory one client can fill; the excess is at most one buffer.
            if (connection->received.size() > kLongestHead + limits_.largestBody) break;
            continue;
        }
        // Nothing more to read for now. After an interruption, unread bytes are reported again
        // once the connection is rearmed.
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) break;
        return Close(connection);
    }
    // The time for a request runs from its first bytes; later ones do not extend it, so a client
    // sending slowly cannot hold the connection open.
    if (wasWaiting && !connection->received.empty()) {
        connection->deadline = Clock::now() + limits_.request;
    }
    const auto progress = FindRequestProgress(connection->received, limits_.largestBody);
    if (progress == RequestProgress::partial) return Rearm(connection);
    if (Refused(connection, progress)) return;
    Dispatch(connection);
}

// True means the connection has been answered and closed, and the caller must leave it alone.
bool ConnectionPool::Refused(const ConnectionPtr& connection, RequestProgress progress) {
    if (progress == RequestProgress::headTooLong) {
        Tell(connection->fd, "431 Request Header Fields Too Large");
    } else if (progress == RequestProgress::bodyTooLong) {
        Tell(connection->fd, "413 Payload Too Large");
    } else {
        return false;
    }
    Close(connection);
    return true;
}

void ConnectionPool::Dispatch(const ConnectionPtr& connection) {
    {
        std::lock_guard lock(mutex_);
        // `working` stays set while the connection is queued, so it is not closed before a worker
        // gets to it.
        queue_.push_back(connection);
    }
    ready_.notify_one();
}

// Hands the connection back to the watcher, which waits for its next request.
void ConnectionPool::Rearm(const ConnectionPtr& connection) {
    {
        std::lock_guard lock(mutex_);
        // Must come before the epoll call: an event that found the flag still set would be
        // skipped, and a one-shot event is not repeated.
        connection->working = false;
    }
    epoll_event event{EPOLLIN | EPOLLRDHUP | EPOLLONESHOT, {.u64 = connection->id}};
    ::epoll_ctl(epoll_, EPOLL_CTL_MOD, connection->fd, &event);
}

void ConnectionPool::CloseExpired() {
    const auto now = Clock::now();
    std::lock_guard lock(mutex_);
    // Collected first because CloseLocked erases from the map being walked.
    std::vector<ConnectionPtr> expired;
    for (const auto& [id, connection] : connections_) {
        if (!connection->working && connection->deadline < now) expired.push_back(connection);
    }
    for (const auto& connection : expired) {
        // Only a client that has begun a request is told; an idle connection is closed without a
        // word.
        if (!connection->received.empty()) Tell(connection->fd, "408 Request Timeout");
        CloseLocked(connection);
    }
}

void ConnectionPool::Work() {
    for (;;) {
        ConnectionPtr connection;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Checked before the queue, so requests still queued at a stop are dropped.
            if (stopping_) return;
            connection = queue_.front();
            queue_.pop_front();
        }
        ServeWhileWhole(connection);
    }
}

// Answers the requests the connection holds whole, one after another as a client that sends
// several at once expects, then hands it back or closes it.
void ConnectionPool::ServeWhileWhole(const ConnectionPtr& connection) {
    RequestProgress progress = RequestProgress::whole;
    while (progress == RequestProgress::whole || progress == RequestProgress::headOnly) {
        // With a limit of 100, the hundredth request is still answered, with `last` set, and the
        // connection then closes.
        const bool last = ++connection->served >= limits_.requestsPerConnection;
        bool open = false;
        {
            ConnectionStream stream(connection->fd, connection->received, connection->address,
                                    connection->port, Clock::now() + limits_.request);
            open = serve_(stream, last) && !stream.failed() && !last;
        }
        if (!open) return Close(connection);
        // What is left in `received` belongs to the next request, which may already be whole.
        progress = FindRequestProgress(connection->received, limits_.largestBody);
    }
    if (Refused(connection, progress)) return;
    // Set before Rearm, after which the sweep may act on it. Part of a next request gets the
    // shorter-lived claim of a request in progress, an empty buffer the idle time.
    connection->deadline =
        Clock::now() + (connection->received.empty() ? limits_.idle : limits_.request);
    Rearm(connection);
}

}  // namespace glissade::cards
