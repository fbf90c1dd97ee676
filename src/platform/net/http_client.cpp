/*
 * Runs a client's transfers on one libcurl multi handle. Send stores a new transfer in the shared
 * table under an id and starts it. Poll drives the handle and uses that id to find the transfer
 * behind each finished message, then removes it before calling its completion.
 */
#include "platform/net/http_client.h"

#include <utility>

#include "platform/net/curl_transfer.h"
#include "platform/net/transfer_table.h"

namespace engine {

struct TransferBackend {
    TransferBackend() {
        // A static local is initialised once per process, so further clients do not repeat
        // libcurl's global setup.
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        (void)initialised;
        multi = curl_multi_init();
    }
    ~TransferBackend() { curl_multi_cleanup(multi); }
    TransferBackend(const TransferBackend&) = delete;
    TransferBackend& operator=(const TransferBackend&) = delete;

    CURLM* multi;
};

std::shared_ptr<TransferBackend> StartTransferBackend() {
    return std::make_shared<TransferBackend>();
}

HttpTransfer HttpClient::Send(const HttpRequest& request, Completion completion) {
    auto transfer = std::make_unique<CurlTransfer>(request, std::move(completion));
    // Taken before the pointer is moved into the table. The object itself stays where it is on the
    // heap, so the reference remains good.
    CurlTransfer& started = *transfer;
    const std::uint64_t id = shared_->Add(std::move(transfer));
    // The slot carries the id itself, cast to a pointer, and not an address; Poll casts it back.
    curl_easy_setopt(started.handle(), CURLOPT_PRIVATE, reinterpret_cast<void*>(id));
    curl_easy_setopt(started.handle(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(started.handle(), CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(stallLimit_.count()));
    started.StartIn(shared_->backend->multi);
    return HttpTransfer(shared_, id);
}

void HttpClient::Poll() {
    // Held here because a completion may destroy this client.
    const auto shared = shared_;
    CURLM* multi = shared->backend->multi;
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* tag = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
        const auto it = shared->transfers.find(reinterpret_cast<std::uint64_t>(tag));
        if (it == shared->transfers.end()) continue;
        auto& transfer = static_cast<CurlTransfer&>(*it->second);
        const HttpReply reply = transfer.Finish(message->data.result);
        // Reply and completion are both moved into locals because Remove destroys the transfer.
        // That also takes its handle out of the multi handle, after which message must not be
        // read.
        auto completion = transfer.TakeCompletion();
        shared->Remove(it->first);
        // Last: a completion may send, cancel or end this client and its owner.
        if (completion) completion(reply);
    }
}

}  // namespace engine
