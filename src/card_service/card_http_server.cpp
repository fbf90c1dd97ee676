/*
 * Answers HTTP requests from registered routes, then from a folder of files, and otherwise with
 * 404. One thread accepts sockets and hands them to the connection pool, which gets two callbacks:
 * Screen judges from the head whether a body may come, and Serve describes the message in the
 * library's request type, runs the matching handler and writes the reply. Exceptions from handlers
 * become error replies in Serve. Routes, folder, proxy and hook are read without a lock, so they
 * must be set before Listen.
 */
#include "card_service/card_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/beast/http/status.hpp>

#include "card_service/body_encoding.h"
#include "card_service/multipart_body.h"
#include "card_service/store_errors.h"
#include "platform/core/log.h"

namespace glissade::cards {

namespace {

std::string_view PathOf(std::string_view target) {
    // Without a '?' find gives npos and substr keeps the whole target, so "/a?b=1" and "/a" both
    // give "/a".
    return target.substr(0, target.find('?'));
}

std::string DecodedPath(std::string_view target) {
    // The query is cut off before decoding, so an escaped question mark (%3F) stays part of the
    // path. The false keeps '+' as a plus sign, since it means a space only in form data.
    return httplib::detail::decode_url(std::string(PathOf(target)), false);
}

// A reply that says only what went wrong, in the words of its status.
void Fail(httplib::Response& response, int status) {
    // Drops the headers and body a handler may have set before it failed.
    response = {};
    response.status = status;
    response.set_content(
        std::string(AsStd(http::obsolete_reason(static_cast<http::status>(status)))), "text/plain");
}

int StatusOf(DecodeResult result) {
    switch (result) {
        case DecodeResult::tooLarge:
            return 413;
        case DecodeResult::unknownCoding:
            return 415;
        // Stands for unreadable; callers ask only after a decoding that is not done.
        default:
            return 400;
    }
}

bool IsFormEncoded(const httplib::Request& request) {
    return request.get_header_value("Content-Type")
        .starts_with("application/x-www-form-urlencoded");
}

bool Writes(const httplib::Response& response, const std::string& method) {
    // HTTP gives these replies no body; on a connection that stays open, the client would take
    // extra bytes for the start of the next reply.
    return method != "HEAD" && response.status != 304 && response.status != 204;
}

std::string ReplyHead(const httplib::Response& response, std::size_t length, bool keepOpen) {
    std::string head =
        "HTTP/1.1 " + std::to_string(response.status) + " " +
        std::string(AsStd(http::obsolete_reason(static_cast<http::status>(response.status)))) +
        "\r\n";
    for (const auto& [name, value] : response.headers)
        head.append(name).append(": ").append(value).append("\r\n");
    // A HEAD reply still gives the length of the body it leaves out.
    if (response.status != 304 && response.status != 204)
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    if (!keepOpen) head += "Connection: close\r\n";
    head += "\r\n";
    return head;
}

// Writes the reply: its own body, or what its provider gives straight to the socket.
bool SendReply(httplib::Response& response, const std::string& method, bool keepOpen,
               ConnectionStream& stream) {
    const bool provided = static_cast<bool>(response.content_provider_);
    const std::size_t length = provided ? response.content_length_ : response.body.size();
    const bool withBody = Writes(response, method) && length > 0;
    stream.Hold(ReplyHead(response, length, keepOpen));
    // The result is true only if the writing succeeded and the connection is to stay open.
    if (!withBody) return stream.Write({}) && keepOpen;
    if (!provided) return stream.Write(response.body) && keepOpen;
    std::size_t offset = 0;
    httplib::DataSink sink;
    sink.write = [&](const char* data, std::size_t size) {
        // The provider writes through this sink, so the count moves the loop below on to the next
        // offset.
        offset += size;
        return stream.Write({data, size});
    };
    sink.is_writable = [&stream] { return !stream.failed(); };
    while (offset < length && !stream.failed()) {
        const std::size_t before = offset;
        // The head has already promised length bytes. If a provider fails or writes nothing after
        // 60 of 100, the client would read the next reply as the missing 40, so the result must
        // not let the connection go on.
        if (!response.content_provider_(offset, length - offset, sink) || offset == before) {
            return false;
        }
    }
    response.content_provider_success_ = !stream.failed();
    return keepOpen && !stream.failed();
}

}  // namespace

CardHttpServer::CardHttpServer(const ConnectionLimits& limits)
    : limits_(limits),
      pool_(
          limits,
          [this](const HttpRequest& head, bool announcesBody) {
              return Screen(head, announcesBody);
          },
          [this](HttpRequest& message, const ClientAddress& client, ConnectionStream& stream) {
              return Serve(message, client, stream);
          }) {}

CardHttpServer::~CardHttpServer() {
    // A std::thread destroyed while still joinable ends the program, so the acceptor has to be
    // joined here if nobody called Stop before.
    Stop();
}

void CardHttpServer::Get(const std::string& pattern, Handler handler) {
    routes_.push_back({"GET", std::regex(pattern), std::move(handler), {}, false});
}

void CardHttpServer::Delete(const std::string& pattern, Handler handler) {
    routes_.push_back({"DELETE", std::regex(pattern), std::move(handler), {}, false});
}

void CardHttpServer::Put(const std::string& pattern, Handler handler) {
    routes_.push_back({"PUT", std::regex(pattern), std::move(handler), {}, true});
}

void CardHttpServer::Post(const std::string& pattern, Handler handler) {
    routes_.push_back({"POST", std::regex(pattern), std::move(handler), {}, true});
}

void CardHttpServer::Post(const std::string& pattern, BodyHandler handler) {
    routes_.push_back({"POST", std::regex(pattern), {}, std::move(handler), true});
}

bool CardHttpServer::ServeFiles(const std::filesystem::path& folder) {
    files_ = StaticFiles::Open(folder);
    return files_.has_value();
}

const CardHttpServer::Route* CardHttpServer::FindRoute(std::string_view method,
                                                       const std::string& path,
                                                       std::smatch* matches) const {
    std::smatch ignored;
    // HEAD is answered as GET, without the body.
    const std::string_view asked = method == "HEAD" ? "GET" : method;
    // Routes are tried in the order they were added and the first match wins, so a narrow pattern
    // must be added before a wider one that also fits its paths.
    for (const auto& route : routes_) {
        if (route.method == asked &&
            std::regex_match(path, matches ? *matches : ignored, route.pattern))
            return &route;
    }
    return nullptr;
}

// A body goes only where a route reads it; anywhere else it could hide a second request from
// a proxy that reads the first differently, so the connection closes unread.
int CardHttpServer::Screen(const HttpRequest& head, bool announcesBody) const {
    // Zero means no objection; other results are error statuses. A body sent to a GET or DELETE
    // route gives 400, as does one on a GET or HEAD that no route takes, while other methods
    // without a route give 404.
    if (!announcesBody) return 0;
    const std::string path = DecodedPath(AsStd(head.target()));
    if (const auto* route = FindRoute(AsStd(head.method_string()), path)) {
        return route->takesBody ? 0 : 400;
    }
    const bool fileMethod = head.method() == http::verb::get || head.method() == http::verb::head;
    return fileMethod ? 400 : 404;
}

httplib::Request CardHttpServer::Describe(const HttpRequest& message,
                                          const ClientAddress& client) const {
    httplib::Request request;
    request.method = std::string(AsStd(message.method_string()));
    request.target = std::string(AsStd(message.target()));
    request.path = DecodedPath(AsStd(message.target()));
    request.version = message.version() == 10 ? "HTTP/1.0" : "HTTP/1.1";
    const auto query = request.target.find('?');
    if (query != std::string::npos) {
        httplib::detail::parse_query_text(request.target.substr(query + 1), request.params);
    }
    for (const auto& field : message)
        request.headers.emplace(AsStd(field.name_string()), AsStd(field.value()));
    request.remote_addr = client.address;
    request.remote_port = client.port;
    if (trustedProxy_ && client.address == *trustedProxy_) {
        const std::string forwarded = request.get_header_value("X-Forwarded-For");
        // For "a, b" the last comma is at 1, the rest is " b" and the address becomes "b". Entries
        // further left may have been written by the client itself. When the header is missing or
        // its last entry is blank, the proxy's own address stays.
        const auto last = forwarded.rfind(',');
        const auto address = forwarded.substr(last == std::string::npos ? 0 : last + 1);
        const auto start = address.find_first_not_of(' ');
        if (start != std::string::npos) request.remote_addr = address.substr(start);
    }
    return request;
}

bool CardHttpServer::Serve(HttpRequest& message, const ClientAddress& client,
                           ConnectionStream& stream) {
    httplib::Request request = Describe(message, client);
    httplib::Response response;
    // Catch clauses are tried in order, so the store's errors, which have statuses of their own,
    // stand before the general std::exception.
    try {
        Answer(message, request, response);
    } catch (const StoreUnavailable& away) {
        engine::LogError(std::string("the card store is not answering: ") + away.what());
        Fail(response, 503);
        // Set after Fail, which starts the reply afresh and would drop the header.
        response.set_header("Retry-After", "2");
    } catch (const StoreFull& full) {
        engine::LogError(std::string("the card store's disk is full: ") + full.what());
        Fail(response, 507);
    } catch (const std::exception& error) {
        engine::LogError(std::string("a request failed: ") + error.what());
        Fail(response, 500);
    }
    return SendReply(response, request.method, message.keep_alive(), stream);
}

void CardHttpServer::Answer(HttpRequest& message, httplib::Request& request,
                            httplib::Response& response) {
    // The matches hold iterators into request.path, so the path must not change while a handler
    // may still read them.
    if (const auto* route = FindRoute(request.method, request.path, &request.matches)) {
        RunRoute(*route, message, request, response);
        // The library's replies start with status -1, so a handler that sets none means success.
        // This comes before the hook, which then sees the final status.
        if (response.status == -1) response.status = 200;
        if (afterRouting_) afterRouting_(request, response);
        return;
    }
    const bool fileMethod = request.method == "GET" || request.method == "HEAD";
    if (fileMethod && files_ && files_->Serve(request, response)) {
        if (response.status == -1) response.status = 200;
        return;
    }
    response.status = 404;
}

void CardHttpServer::RunRoute(const Route& route, HttpRequest& message, httplib::Request& request,
                              httplib::Response& response) {
    const std::string coding = request.get_header_value("Content-Encoding");
    const bool compressed = !coding.empty() && !message.body().empty();
    // Waits while all permits are taken. The permit is held until this method returns, so it
    // covers the handler's work on the inflated text as well as the inflating. Any named coding
    // takes one, even identity.
    if (compressed) inflating_.acquire();
    // Used as a scope guard: the deleter gives the permit back on each way out, including a
    // handler's exception. For an uncompressed body the pointer is null and the deleter does not
    // run.
    const std::unique_ptr<std::counting_semaphore<>, void (*)(std::counting_semaphore<>*)> slot(
        compressed ? &inflating_ : nullptr,
        [](std::counting_semaphore<>* held) { held->release(); });
    if (route.handler) {
        const auto decoded = DecodeBody(coding, message.body(), limits_.largestBody, request.body);
        message.body().clear();
        if (decoded != DecodeResult::done) return Fail(response, StatusOf(decoded));
        // Form fields land in the same params as the query's, so a handler reads both alike.
        if (IsFormEncoded(request)) httplib::detail::parse_query_text(request.body, request.params);
        return route.handler(request, response);
    }
    // The body is undone only when the handler asks for it, after it has checked who asks.
    std::optional<DecodeResult> decoded;
    const auto decode = [&]() -> std::optional<std::string> {
        std::string body;
        decoded = DecodeBody(coding, message.body(), limits_.largestBody, body);
        // The first read empties the message, so a handler can call its reader only once.
        message.body().clear();
        if (*decoded != DecodeResult::done) return std::nullopt;
        return body;
    };
    const httplib::ContentReader reader(
        [&](const httplib::ContentReceiver& receiver) {
            const auto body = decode();
            return body && receiver(body->data(), body->size());
        },
        [&](const httplib::MultipartContentHeader& header,
            const httplib::ContentReceiver& receiver) {
            const auto body = decode();
            if (!body) return false;
            auto parts = ParseMultipart(request.get_header_value("Content-Type"), *body);
            // Here decoded is done although the read fails, so the check after the handler does
            // not step in and the handler must choose the error reply itself.
            if (!parts) return false;
            for (auto& part : *parts) {
                // The content is taken out first, so the header callback gets a part without it
                // and a handler that keeps the header does not keep a second copy. The receiver
                // then gets the content in one piece.
                const std::string content = std::move(part.content);
                part.content.clear();
                if (!header(part) || !receiver(content.data(), content.size())) return false;
            }
            return true;
        });
    route.bodyHandler(request, response, reader);
    // A failed decoding replaces whatever the handler answered. If the handler never read the
    // body, decoded is empty and its reply stands.
    if (decoded && *decoded != DecodeResult::done) Fail(response, StatusOf(*decoded));
}

std::optional<int> CardHttpServer::Listen(const std::string& address, int port) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    // Takes only a numeric IPv4 address; a host name gives nothing, before there is a socket to
    // close.
    if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) return std::nullopt;
    listening_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Only a restart's lingering port may be reused; the port is never shared.
    ::setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // getsockname overwrites where with the bound address, so for port 0 the value returned below
    // is the port the system picked.
    socklen_t size = sizeof where;
    if (::bind(listening_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
        ::listen(listening_, SOMAXCONN) != 0 ||
        ::getsockname(listening_, reinterpret_cast<sockaddr*>(&where), &size) != 0) {
        ::close(listening_);
        listening_ = -1;
        return std::nullopt;
    }
    acceptor_ = std::thread([this] { Accept(); });
    return ntohs(where.sin_port);
}

void CardHttpServer::Accept() {
    while (!stopping_) {
        const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            // Out of descriptors, or stopped: a short pause keeps a full table from spinning.
            if (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        const int yes = 1;
        // Replies go out in two writes; without this the second waits for a delayed ACK.
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        pool_.Adopt(fd);
    }
}

void CardHttpServer::Stop() {
    // Only the first call does the work; the destructor calls again after an explicit Stop.
    // Setting the flag before the shutdown lets the accept loop end once it wakes.
    if (stopping_.exchange(true)) return;
    // Shutting down wakes an accept4 that is waiting in the other thread. The close has to wait
    // for the join, because a closed descriptor's number can be given to a new file while Accept
    // still uses it.
    if (listening_ >= 0) ::shutdown(listening_, SHUT_RDWR);
    if (acceptor_.joinable()) acceptor_.join();
    if (listening_ >= 0) ::close(listening_);
    // Comes after the join, so no socket is handed to a pool that has already stopped.
    pool_.Stop();
}

}  // namespace glissade::cards
