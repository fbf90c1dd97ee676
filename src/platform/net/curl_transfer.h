#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/net/http_client.h"

namespace engine {

// One libcurl easy handle set up for a request, with everything it points into: the
// url-encoded body, the multipart form, the header list and the reply buffer.
class CurlTransfer {
public:
    CurlTransfer(const HttpRequest& request, HttpClient::Completion completion);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return easy_; }
    // The reply once libcurl reports the transfer done with this result.
    HttpReply Finish(CURLcode result);
    HttpClient::Completion TakeCompletion() { return std::move(completion_); }

private:
    void SetBody(const HttpRequest& request);
    void SetMultipart(const HttpForm& form);
    static std::size_t OnReplyBytes(char* data, std::size_t size, std::size_t count, void* self);

    CURL* easy_;
    curl_mime* mime_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string postFields_;
    std::string reply_;
    bool overflowed_ = false;
    HttpClient::Completion completion_;
};

}  // namespace engine
