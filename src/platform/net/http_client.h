#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/net/http_request.h"

namespace engine {

class HttpClient;

// The caller's hold on one transfer. Dropping it (or Cancel) aborts the transfer, and its
// completion is then never called, so a completion cannot reach an owner that is gone.
class HttpTransfer {
public:
    HttpTransfer() = default;
    HttpTransfer(HttpTransfer&& other) noexcept;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { Cancel(); }

    void Cancel();
    // Sent and neither completed nor cancelled.
    bool pending() const;

private:
    friend class HttpClient;
    struct Shared;
    HttpTransfer(std::weak_ptr<Shared> client, std::uint64_t id)
        : client_(std::move(client)), id_(id) {}

    std::weak_ptr<Shared> client_;
    std::uint64_t id_ = 0;
};

// HTTP over libcurl's multi interface. Nothing here blocks: Send starts a transfer, and
// Poll, called once per frame on the main thread, moves every transfer on and calls the
// completions of those that ended. Bodies go out with a declared length; certificates are
// verified; a reply longer than kMaxReplyBytes counts as a transport failure, and so does a
// transfer that stalls (less than a byte a second either way) for stallLimit: a service that
// accepts a request and never answers would otherwise hold it forever.
class HttpClient {
public:
    static constexpr std::size_t kMaxReplyBytes = 8 * 1024 * 1024;
    static constexpr std::chrono::seconds kStallLimit{30};
    using Completion = std::function<void(const HttpReply&)>;

    explicit HttpClient(std::chrono::seconds stallLimit = kStallLimit);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    [[nodiscard]] HttpTransfer Send(const HttpRequest& request, Completion completion);
    void Poll();
    // Aborts every transfer; no completion is called.
    void CancelAll();
    std::size_t pendingCount() const;

private:
    std::shared_ptr<HttpTransfer::Shared> shared_;
    std::chrono::seconds stallLimit_;
};

}  // namespace engine
