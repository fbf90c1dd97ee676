#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "card_service/connection_limits.h"
#include "card_service/connection_stream.h"
#include "card_service/incoming_request.h"

namespace glissade::cards {

// Who sent a request.
struct ClientAddress {
    std::string address;
    int port = 0;
};

// The open connections of a server. Connections wait for their requests in one epoll set; a
// worker reads what has arrived without waiting and answers a request only once it is whole.
// One worker at a time waits on the set, so quick requests cost no hand-over between threads;
// another takes its turn when it has been answering one request for long. So clients that send
// slowly or sit idle never keep a worker from others, and they are closed when they pass the
// limits. When an address, or the whole pool, is at its bound, a new connection takes the place of
// the one that has waited longest.
class ConnectionPool {
public:
    // Looks at a request's head before its body is read: 0 to go on, or the status that
    // refuses it (the connection then closes, its body unread).
    using Screen = std::function<int(const HttpRequest& head, bool announcesBody)>;
    // Answers one whole request; false when the connection must close.
    using Serve = std::function<bool(HttpRequest& request, const ClientAddress& client,
                                     ConnectionStream& stream)>;

    ConnectionPool(ConnectionLimits limits, Screen screen, Serve serve);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    // Takes over an accepted socket.
    void Adopt(int fd);
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        Connection(const ConnectionLimits& limits)
            : reading(limits.longestHead, limits.largestBody) {}
        std::uint64_t id = 0;
        int fd = -1;
        ClientAddress client;
        std::string received;
        IncomingRequest reading;
        // Bytes of body counted against the bounds for this connection.
        std::size_t reserved = 0;
        Clock::time_point opened;
        Clock::time_point deadline;
        bool started = false;
        bool working = false;
    };
    using ConnectionPtr = std::shared_ptr<Connection>;
    enum class Step { needMore, ready, closed };

    // The turn to wait for connections, or a helper's part in answering those already waiting.
    struct Turn {
        std::uint64_t id = 0;
        bool helping = false;
    };

    void Watch();
    void ServeEvent(std::uint64_t id);
    std::optional<Turn> TakeTurn();
    void CallForHelp();
    void StartServing(std::uint64_t turn);
    bool EndServing(std::uint64_t turn);
    void SweepWhenDue();
    void Receive(const ConnectionPtr& connection);
    Step Advance(const ConnectionPtr& connection);
    bool Reserve(const ConnectionPtr& connection);
    void Release(Connection& connection, std::size_t keep);
    void Refuse(const ConnectionPtr& connection, int status);
    void ServeWhileReady(const ConnectionPtr& connection);
    void Rearm(const ConnectionPtr& connection);
    void CloseExpired();
    bool MakeRoom(const std::string& address);
    void CloseLocked(const ConnectionPtr& connection);
    void Close(const ConnectionPtr& connection);

    ConnectionLimits limits_;
    Screen screen_;
    Serve serve_;
    int epoll_ = -1;
    int wake_ = -1;
    std::mutex mutex_;
    std::unordered_map<std::uint64_t, ConnectionPtr> connections_;
    std::map<std::string, int> perAddress_;
    std::map<std::string, std::size_t> bodiesPerAddress_;
    std::size_t bodiesInAll_ = 0;
    std::uint64_t nextId_ = 1;
    bool stopping_ = false;
    Clock::time_point swept_{};
    // The turn to wait on the epoll set, which moves on when its holder is held up.
    std::mutex turnMutex_;
    std::condition_variable turnFree_;
    std::condition_variable timekeeping_;
    std::uint64_t turn_ = 0;
    bool turnTaken_ = false;
    bool turnsEnded_ = false;
    bool timekeeper_ = false;
    bool dozing_ = false;
    bool helpWanted_ = false;
    std::optional<Clock::time_point> servingSince_;
    std::vector<std::thread> workers_;
};

}  // namespace glissade::cards
