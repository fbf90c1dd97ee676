#include "card_service/connection_pool.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <boost/beast/http/status.hpp>
#include <stdexcept>
#include <utility>

#include "card_service/socket_address.h"

namespace glissade::cards {

namespace {

constexpr std::uint64_t kWakeId = 0;
constexpr auto kSweepInterval = std::chrono::milliseconds(100);
// How long one request may hold the turn to wait for connections before another worker takes it.
constexpr auto kHandOver = std::chrono::milliseconds(2);
// How long the turn's holder answers requests without a pause before it calls in a helper.
constexpr auto kHelpAfter = std::chrono::milliseconds(2);
constexpr std::size_t kReceiveChunk = 64 * 1024;

// A short reply to a connection that is about to close; a client that does not read it
// loses nothing it could use.
void Tell(int fd, int status) {
    const auto reason = http::obsolete_reason(static_cast<http::status>(status));
    const std::string reply = "HTTP/1.1 " + std::to_string(status) + " " +
                              std::string(AsStd(reason)) +
                              "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    [[maybe_unused]] const auto sent = ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
}

bool ExpectsContinue(const HttpRequest& head) {
    const auto expect = head[http::field::expect];
    return expect.size() == 12 && std::equal(expect.begin(), expect.end(), "100-continue",
                                             [](char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

ConnectionPool::ConnectionPool(ConnectionLimits limits, Screen screen, Serve serve)
    : limits_(limits), screen_(std::move(screen)), serve_(std::move(serve)) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (epoll_ < 0 || wake_ < 0) throw std::runtime_error("cannot watch connections");
    epoll_event event{EPOLLIN, {.u64 = kWakeId}};
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
    for (int i = 0; i < std::max(1, limits_.workers); ++i)
        workers_.emplace_back([this] { Watch(); });
}

ConnectionPool::~ConnectionPool() {
    Stop();
    ::close(wake_);
    ::close(epoll_);
}

void ConnectionPool::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        // Wakes workers that wait on a slow client.
        for (const auto& [id, connection] : connections_)
            ::shutdown(connection->fd, SHUT_RDWR);
    }
    // Never read, so it wakes every worker's wait.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto woke = ::write(wake_, &one, sizeof one);
    {
        std::lock_guard lock(turnMutex_);
        turnsEnded_ = true;
    }
    turnFree_.notify_all();
    timekeeping_.notify_all();
    for (auto& worker : workers_)
        worker.join();
    std::lock_guard lock(mutex_);
    for (const auto& [id, connection] : connections_)
        ::close(connection->fd);
    connections_.clear();
    perAddress_.clear();
}

void ConnectionPool::Adopt(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    auto connection = std::make_shared<Connection>(limits_);
    connection->fd = fd;
    const auto peer = PeerAddress(fd);
    connection->client = {peer.address, peer.port};
    connection->opened = Clock::now();
    connection->deadline = connection->opened + limits_.idle;
    std::lock_guard lock(mutex_);
    if (stopping_ || !MakeRoom(connection->client.address)) {
        Tell(fd, 503);
        ::close(fd);
        return;
    }
    connection->id = nextId_++;
    connections_[connection->id] = connection;
    ++perAddress_[connection->client.address];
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
        if (connection->working || (addressFull && connection->client.address != address)) continue;
        if (!oldest || connection->opened < oldest->opened) oldest = connection;
    }
    if (!oldest) return false;
    CloseLocked(oldest);
    return true;
}

void ConnectionPool::CloseLocked(const ConnectionPtr& connection) {
    if (!connections_.erase(connection->id)) return;
    const auto& address = connection->client.address;
    if (--perAddress_[address] == 0) perAddress_.erase(address);
    Release(*connection, 0);
    ::close(connection->fd);
}

void ConnectionPool::Close(const ConnectionPtr& connection) {
    std::lock_guard lock(mutex_);
    CloseLocked(connection);
}

// The worker holding the turn waits here; the one woken for a connection reads it and, once a
// request is whole, answers it at once, then comes back for the next. When it has found
// requests waiting for a while, it calls in a helper, which answers them alongside until none
// are. A
// connection is armed for one event at a time, so only one worker ever holds it.
void ConnectionPool::Watch() {
    while (const auto turn = TakeTurn()) {
        auto busySince = Clock::now();
        do {
            epoll_event event{};
            int count = ::epoll_wait(epoll_, &event, 1, 0);
            if (count == 0 && turn->helping) break;
            if (count == 0) {
                count = ::epoll_wait(epoll_, &event, 1, static_cast<int>(kSweepInterval.count()));
                busySince = Clock::now();
            } else if (!turn->helping && Clock::now() - busySince >= kHelpAfter) {
                CallForHelp();
            }
            if (count == 1 && event.data.u64 == kWakeId) return;
            StartServing(turn->id);
            if (count == 1) ServeEvent(event.data.u64);
            SweepWhenDue();
        } while (EndServing(turn->id) || turn->helping);
    }
}

void ConnectionPool::ServeEvent(std::uint64_t id) {
    ConnectionPtr connection;
    {
        std::lock_guard lock(mutex_);
        const auto it = connections_.find(id);
        if (it == connections_.end() || it->second->working) return;
        connection = it->second;
        connection->working = true;
    }
    Receive(connection);
}

// Waits until the turn is free, or its holder has been answering one request for longer than
// a hand-over, or help is wanted; nothing once the pool stops. One waiting worker keeps the
// time, the others sleep until it leaves.
std::optional<ConnectionPool::Turn> ConnectionPool::TakeTurn() {
    std::unique_lock lock(turnMutex_);
    for (;;) {
        if (turnsEnded_) return std::nullopt;
        const bool heldUp = servingSince_ && Clock::now() - *servingSince_ >= kHandOver;
        if (!turnTaken_ || heldUp || helpWanted_) {
            // Another sleeper keeps the time from now on.
            turnFree_.notify_one();
            if (!turnTaken_ || heldUp) {
                turnTaken_ = true;
                servingSince_.reset();
                return Turn{++turn_, false};
            }
            helpWanted_ = false;
            return Turn{0, true};
        }
        if (timekeeper_) {
            turnFree_.wait(lock);
            continue;
        }
        // While nothing is being served the timekeeper sleeps until something is.
        timekeeper_ = true;
        dozing_ = !servingSince_;
        if (dozing_) {
            timekeeping_.wait(lock);
        } else {
            timekeeping_.wait_until(lock, *servingSince_ + kHandOver);
        }
        dozing_ = false;
        timekeeper_ = false;
    }
}

void ConnectionPool::CallForHelp() {
    {
        std::lock_guard lock(turnMutex_);
        if (helpWanted_) return;
        helpWanted_ = true;
    }
    turnFree_.notify_one();
    timekeeping_.notify_one();
}

// The turn cannot move on while its holder waits for connections, only while it serves.
void ConnectionPool::StartServing(std::uint64_t turn) {
    bool wake = false;
    {
        std::lock_guard lock(turnMutex_);
        if (turn != turn_) return;
        servingSince_ = Clock::now();
        wake = std::exchange(dozing_, false);
    }
    if (wake) timekeeping_.notify_one();
}

// False when another worker has taken this one's turn: it waits for the turn again.
bool ConnectionPool::EndServing(std::uint64_t turn) {
    std::lock_guard lock(turnMutex_);
    if (turn != turn_) return false;
    servingSince_.reset();
    return true;
}

void ConnectionPool::SweepWhenDue() {
    {
        std::lock_guard lock(mutex_);
        if (Clock::now() - swept_ < kSweepInterval) return;
        swept_ = Clock::now();
    }
    CloseExpired();
}

// Reads a chunk at a time and parses it at once, so a connection never holds more unparsed
// bytes than one chunk beside the head it is waiting for.
void ConnectionPool::Receive(const ConnectionPtr& connection) {
    thread_local std::vector<char> chunk(kReceiveChunk);
    for (;;) {
        const ssize_t got = ::recv(connection->fd, chunk.data(), chunk.size(), 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) return Close(connection);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Rearm(connection);
        connection->received.append(chunk.data(), static_cast<std::size_t>(got));
        if (!connection->started) {
            connection->started = true;
            connection->deadline = Clock::now() + limits_.request;
        }
        const Step step = Advance(connection);
        if (step == Step::closed) return;
        if (step == Step::ready) return ServeWhileReady(connection);
    }
}

ConnectionPool::Step ConnectionPool::Advance(const ConnectionPtr& connection) {
    for (;;) {
        const auto progress = connection->reading.Feed(connection->received);
        if (progress == RequestProgress::refused) {
            Refuse(connection, connection->reading.refusal());
            return Step::closed;
        }
        if (progress == RequestProgress::headReady) {
            const auto& head = connection->reading.head();
            const bool body = connection->reading.announcesBody();
            if (const int refusal = screen_(head, body)) {
                Refuse(connection, refusal);
                return Step::closed;
            }
            if (!Reserve(connection)) {
                Refuse(connection, 503);
                return Step::closed;
            }
            if (body && ExpectsContinue(head)) {
                ConnectionStream(connection->fd, Clock::now() + limits_.request)
                    .Write("HTTP/1.1 100 Continue\r\n\r\n");
            }
            continue;
        }
        if (!Reserve(connection)) {
            Refuse(connection, 503);
            return Step::closed;
        }
        return progress == RequestProgress::whole ? Step::ready : Step::needMore;
    }
}

// Counts the body this connection holds, or has announced, against the bounds.
bool ConnectionPool::Reserve(const ConnectionPtr& connection) {
    std::size_t wanted = connection->reading.bodyHeld() + connection->received.size();
    if (connection->reading.announcesBody()) {
        const auto declared = connection->reading.head().payload_size();
        wanted = std::max(wanted, std::min<std::size_t>(declared.value_or(0), limits_.largestBody));
    }
    // Only the worker serving a connection changes what it holds, so no lock is needed to see
    // that it holds enough, as every request without a body does.
    if (wanted <= connection->reserved) return true;
    std::lock_guard lock(mutex_);
    const std::size_t more = wanted - connection->reserved;
    auto& fromAddress = bodiesPerAddress_[connection->client.address];
    if (bodiesInAll_ + more > limits_.bodiesInAll ||
        fromAddress + more > limits_.bodiesPerAddress) {
        return false;
    }
    bodiesInAll_ += more;
    fromAddress += more;
    connection->reserved = wanted;
    return true;
}

void ConnectionPool::Release(Connection& connection, std::size_t keep) {
    if (connection.reserved <= keep) return;
    const std::size_t freed = connection.reserved - keep;
    bodiesInAll_ -= freed;
    const auto it = bodiesPerAddress_.find(connection.client.address);
    if (it != bodiesPerAddress_.end() && (it->second -= freed) == 0) bodiesPerAddress_.erase(it);
    connection.reserved = keep;
}

void ConnectionPool::Refuse(const ConnectionPtr& connection, int status) {
    Tell(connection->fd, status);
    Close(connection);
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
    std::vector<ConnectionPtr> expired;
    for (const auto& [id, connection] : connections_) {
        if (!connection->working && connection->deadline < now) expired.push_back(connection);
    }
    for (const auto& connection : expired) {
        if (connection->started) Tell(connection->fd, 408);
        CloseLocked(connection);
    }
}

// Answers the requests the connection holds whole, one after another as a client that sends
// several at once expects, then hands it back or closes it.
void ConnectionPool::ServeWhileReady(const ConnectionPtr& connection) {
    Step step = Step::ready;
    while (step == Step::ready) {
        HttpRequest request = connection->reading.Take();
        ConnectionStream stream(connection->fd, Clock::now() + limits_.request);
        const bool open = serve_(request, connection->client, stream) && !stream.failed();
        if (!open) return Close(connection);
        if (connection->reserved > 0) {
            std::lock_guard lock(mutex_);
            Release(*connection, 0);
        }
        connection->started = !connection->received.empty();
        step = Advance(connection);
    }
    if (step == Step::closed) return;
    connection->deadline = Clock::now() + (connection->started ? limits_.request : limits_.idle);
    Rearm(connection);
}

}  // namespace glissade::cards
