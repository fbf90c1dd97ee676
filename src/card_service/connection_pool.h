#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "card_service/request_head.h"

namespace glissade::cards {

struct ConnectionLimits {
    int workers = 8;
    // Connections open at once from one client address, and from all.
    int perAddress = 16;
    int total = 768;
    // How long a connection may wait for its next request, and how long a request may take
    // to arrive whole once it has begun (or to be read back, or to have its body read).
    std::chrono::milliseconds idle{5000};
    std::chrono::milliseconds request{10000};
    std::size_t largestBody = 5 * 1024 * 1024;
    int requestsPerConnection = 100;
};

// The open connections of a server. A connection waits for its requests on one watching
// thread, costing no worker; only a request that has arrived whole goes to a worker. So
// clients that send slowly or sit idle never keep a worker from others, and they are closed
// when they pass the limits. When an address, or the whole pool, is at its bound, a new
// connection takes the place of the one that has waited longest.
class ConnectionPool {
public:
    // Answers one request read from the stream; false when the connection must close.
    using Serve = std::function<bool(httplib::Stream& stream, bool lastRequest)>;

    ConnectionPool(ConnectionLimits limits, Serve serve);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    // Takes over an accepted socket.
    void Adopt(int fd);
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        std::uint64_t id = 0;
        int fd = -1;
        std::string address;
        int port = 0;
        std::string received;
        Clock::time_point opened;
        Clock::time_point deadline;
        bool working = false;
        int served = 0;
    };
    using ConnectionPtr = std::shared_ptr<Connection>;

    void Watch();
    void Work();
    void Receive(const ConnectionPtr& connection);
    void Dispatch(const ConnectionPtr& connection);
    bool Refused(const ConnectionPtr& connection, RequestProgress progress);
    void ServeWhileWhole(const ConnectionPtr& connection);
    void Rearm(const ConnectionPtr& connection);
    void CloseExpired();
    bool MakeRoom(const std::string& address);
    void CloseLocked(const ConnectionPtr& connection);
    void Close(const ConnectionPtr& connection);

    ConnectionLimits limits_;
    Serve serve_;
    int epoll_ = -1;
    int wake_ = -1;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<ConnectionPtr> queue_;
    std::unordered_map<std::uint64_t, ConnectionPtr> connections_;
    std::map<std::string, int> perAddress_;
    std::uint64_t nextId_ = 1;
    bool stopping_ = false;
    std::thread watcher_;
    std::vector<std::thread> workers_;
};

}  // namespace glissade::cards
