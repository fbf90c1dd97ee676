#pragma once

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "card_service/connection_pool.h"
#include "card_service/static_files.h"

namespace glissade::cards {

// The service's HTTP server: HTTP's own parser frames each request on a ConnectionPool, and
// routes hand the whole request to handlers written against the HTTP library's request and
// reply types. Only the routes that take a body may have one; its Content-Encoding is undone
// only when the handler reads it, within the body limit.
class CardHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    using BodyHandler = std::function<void(const httplib::Request&, httplib::Response&,
                                           const httplib::ContentReader&)>;

    explicit CardHttpServer(const ConnectionLimits& limits);
    ~CardHttpServer();
    CardHttpServer(const CardHttpServer&) = delete;
    CardHttpServer& operator=(const CardHttpServer&) = delete;

    // Routes by method and a pattern of the whole decoded path; GET and DELETE take no body.
    void Get(const std::string& pattern, Handler handler);
    void Delete(const std::string& pattern, Handler handler);
    void Put(const std::string& pattern, Handler handler);
    void Post(const std::string& pattern, Handler handler);
    void Post(const std::string& pattern, BodyHandler handler);
    // Runs after every routed reply is made.
    void AfterRouting(Handler handler) { afterRouting_ = std::move(handler); }
    // Answers GET and HEAD that no route takes from the folder; false when it does not exist.
    bool ServeFiles(const std::filesystem::path& folder);
    // Requests that arrive through this address (a proxy in front) are taken to come from the
    // last address of their X-Forwarded-For.
    void TrustProxy(std::string address) { trustedProxy_ = std::move(address); }

    // Binds (port 0 picks one) and serves on a thread of its own; the port, or nothing.
    std::optional<int> Listen(const std::string& address, int port);
    void Stop();

private:
    struct Route {
        std::string method;
        std::regex pattern;
        Handler handler;
        BodyHandler bodyHandler;
        bool takesBody = false;
    };

    const Route* FindRoute(std::string_view method, const std::string& path,
                           std::smatch* matches = nullptr) const;
    int Screen(const HttpRequest& head, bool announcesBody) const;
    bool Serve(HttpRequest& message, const ClientAddress& client, ConnectionStream& stream);
    httplib::Request Describe(const HttpRequest& message, const ClientAddress& client) const;
    void Answer(HttpRequest& message, httplib::Request& request, httplib::Response& response);
    void RunRoute(const Route& route, HttpRequest& message, httplib::Request& request,
                  httplib::Response& response);
    void Accept();

    ConnectionLimits limits_;
    std::vector<Route> routes_;
    Handler afterRouting_;
    std::optional<StaticFiles> files_;
    std::optional<std::string> trustedProxy_;
    // Compressed bodies being inflated at once: each may take the body limit again.
    std::counting_semaphore<> inflating_{4};
    ConnectionPool pool_;
    int listening_ = -1;
    std::atomic<bool> stopping_ = false;
    std::thread acceptor_;
};

}  // namespace glissade::cards
