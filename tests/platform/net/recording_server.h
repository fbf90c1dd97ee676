#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_http {

struct RecordedPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
};

struct RecordedRequest {
    std::string method;
    // Path and query exactly as sent.
    std::string target;
    std::string contentType;
    std::string contentLength;
    std::string transferEncoding;
    std::string acceptEncoding;
    // The raw body, for anything that is not multipart.
    std::string body;
    // Multipart parts in the order they were sent.
    std::vector<RecordedPart> parts;
};

// How the server answers every request.
struct ReplyPlan {
    int status = 200;
    std::string body = "[]";
    std::chrono::milliseconds delay{0};
    // Declares the whole body but sends only its first half, then drops the connection.
    bool truncate = false;
};

// An HTTP server on 127.0.0.1 that records every request and answers by plan.
class RecordingServer {
public:
    RecordingServer();
    ~RecordingServer();

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void SetPlan(ReplyPlan plan);
    std::vector<RecordedRequest> requests();
    void Stop();

private:
    void Handle(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader* reader);
    void Answer(httplib::Response& response);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    // Ends a planned delay early when the server stops.
    std::condition_variable stopSignal_;
    std::vector<RecordedRequest> requests_;
    ReplyPlan plan_;
    bool stopping_ = false;
};

// A loopback port on which nothing listens.
int ClosedPort();

}  // namespace testing_http
