#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/net/http_client.h"
#include "platform/net/transfer_table.h"

namespace engine {

// One libcurl easy handle set up for a request, with everything it points into: the
// url-encoded body, the multipart form, the header list and the reply buffer.
class CurlTransfer : public RunningTransfer {
public:
    CurlTransfer(const HttpRequest& request, HttpClient::Completion completion);
    ~CurlTransfer() override;

    CURL* handle() const { return easy_; }
    // Runs the transfer in the multi handle, which it leaves when it is destroyed.
    void StartIn(CURLM* multi);
    // The reply once libcurl reports the transfer done with this result.
    HttpReply Finish(CURLcode result);
    HttpClient::Completion TakeCompletion() { return std::move(completion_); }

private:
    void SetBody(const HttpRequest& request);
    void SetMultipart(const HttpForm& form);
    static std::size_t OnReplyBytes(char* data, std::size_t size, std::size_t count, void* self);

    CURL* easy_;
    CURLM* multi_ = nullptr;
    curl_mime* mime_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string postFields_;
    std::string reply_;
    bool overflowed_ = false;
    HttpClient::Completion completion_;
};

}  // namespace engine
