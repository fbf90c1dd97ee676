/*
 * Implements the test server, which records each request and then answers by the current plan. The
 * listener runs on its own thread, so the recorded requests, the plan and the stop flag are shared
 * under one mutex. A handler notes the request first and waits out the planned delay afterwards,
 * which lets a test see a request whose reply is still held back. Stop wakes a waiting handler
 * before it shuts the listener down and joins the thread.
 */
#include "platform/net/recording_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_http {

namespace {

// The values are positional and must follow the field order of RecordedRequest. A header that was
// not sent is recorded as an empty string, and the last two fields, body and parts, are left for
// ReadBody.
RecordedRequest Describe(const httplib::Request& request) {
    return {request.method,
            request.target,
            request.get_header_value("Content-Type"),
            request.get_header_value("Content-Length"),
            request.get_header_value("Transfer-Encoding"),
            request.get_header_value("Accept-Encoding"),
            {},
            {}};
}

void ReadBody(const httplib::ContentReader& reader, RecordedRequest& recorded, bool multipart) {
    if (!multipart) {
        reader([&](const char* data, std::size_t length) {
            recorded.body.append(data, length);
            return true;
        });
        return;
    }
    reader(
        [&](const httplib::MultipartFormData& part) {
            recorded.parts.push_back({part.name, part.filename, part.content_type, {}});
            return true;
        },
        [&](const char* data, std::size_t length) {
            // The callback for a part's header runs before those for its data, so back() is the
            // part being read. Content may arrive in several pieces, hence the append.
            recorded.parts.back().content.append(data, length);
            return true;
        });
}

}  // namespace

RecordingServer::RecordingServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response, nullptr);
    });
    // Taking a content reader leaves the body to the handler, so the raw bytes can be recorded
    // without the library parsing them into fields.
    const auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& reader) {
        Handle(request, response, &reader);
    };
    server_.Post(".*", withBody);
    server_.Put(".*", withBody);
    // Binding happens before the thread starts, so port_ is final by the time the constructor
    // returns and base() can be used at once.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Without this wait, a stop right after construction could come before the listener is
    // running.
    while (!server_.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

RecordingServer::~RecordingServer() {
    Stop();
}

void RecordingServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a handler about to wait cannot check the flag, miss the
        // notification and sleep through the whole delay.
        stopping_ = true;
    }
    stopSignal_.notify_all();
    server_.stop();
    // Makes a repeated call harmless: after an explicit Stop, the destructor finds nothing left to
    // join.
    if (thread_.joinable()) thread_.join();
}

void RecordingServer::SetPlan(ReplyPlan plan) {
    std::lock_guard lock(mutex_);
    plan_ = std::move(plan);
}

std::vector<RecordedRequest> RecordingServer::requests() {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can look through it while handlers go on adding requests.
    return requests_;
}

void RecordingServer::Handle(const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader* reader) {
    RecordedRequest recorded = Describe(request);
    if (reader) ReadBody(*reader, recorded, request.is_multipart_form_data());
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(recorded));
    }
    Answer(response);
}

void RecordingServer::Answer(httplib::Response& response) {
    std::unique_lock lock(mutex_);
    // Copied because the wait below releases the mutex: a plan set during the delay applies to
    // later replies, not to this one.
    const ReplyPlan plan = plan_;
    // Ends after the delay or as soon as the server stops, whichever comes first. A zero delay
    // does not hold the reply back.
    stopSignal_.wait_for(lock, plan.delay, [this] { return stopping_; });
    response.status = plan.status;
    if (!plan.truncate) {
        response.set_content(plan.body, "application/json");
        return;
    }
    // The provider runs after this function has returned, so it captures its own copy of the body.
    const std::string body = plan.body;
    response.set_content_provider(body.size(), "application/json",
                                  [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      // The first call, at offset 0, sends half of the body: 500
                                      // bytes of 1000. The next call starts at 500 and returns
                                      // false, which drops the connection short of the declared
                                      // length.
                                      if (offset >= body.size() / 2) return false;
                                      sink.write(body.data(), body.size() / 2);
                                      return true;
                                  });
}

// Binds to port 0 so that the system picks a free port, reads the number back with getsockname and
// closes the socket again. The port was free a moment ago but is not reserved, so it should be
// used right away.
int ClosedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                       ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(socket);
    // Nothing listens on port 0 either, so a failed bind still names a closed port.
    return bound ? ntohs(address.sin_port) : 0;
}

}  // namespace testing_http
