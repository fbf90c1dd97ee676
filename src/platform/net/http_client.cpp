#include "platform/net/http_client.h"

#include <map>
#include <utility>

#include "platform/net/curl_transfer.h"

namespace engine {

struct HttpTransfer::Shared {
    Shared() {
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        (void)initialised;
        multi = curl_multi_init();
    }
    ~Shared() {
        RemoveAll();
        curl_multi_cleanup(multi);
    }

    void Remove(std::uint64_t id) {
        const auto it = transfers.find(id);
        if (it == transfers.end()) return;
        curl_multi_remove_handle(multi, it->second->handle());
        transfers.erase(it);
    }
    void RemoveAll() {
        while (!transfers.empty())
            Remove(transfers.begin()->first);
    }

    CURLM* multi;
    std::map<std::uint64_t, std::unique_ptr<CurlTransfer>> transfers;
    std::uint64_t nextId = 1;
};

HttpTransfer::HttpTransfer(HttpTransfer&& other) noexcept
    : client_(std::move(other.client_)), id_(std::exchange(other.id_, 0)) {}

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    if (this != &other) {
        Cancel();
        client_ = std::move(other.client_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void HttpTransfer::Cancel() {
    if (auto client = client_.lock()) client->Remove(id_);
    client_.reset();
}

bool HttpTransfer::pending() const {
    const auto client = client_.lock();
    return client && client->transfers.contains(id_);
}

HttpClient::HttpClient(std::chrono::seconds stallLimit)
    : shared_(std::make_shared<HttpTransfer::Shared>()), stallLimit_(stallLimit) {}

HttpClient::~HttpClient() {
    shared_->RemoveAll();
}

HttpTransfer HttpClient::Send(const HttpRequest& request, Completion completion) {
    auto transfer = std::make_unique<CurlTransfer>(request, std::move(completion));
    const std::uint64_t id = shared_->nextId++;
    curl_easy_setopt(transfer->handle(), CURLOPT_PRIVATE, reinterpret_cast<void*>(id));
    curl_easy_setopt(transfer->handle(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer->handle(), CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(stallLimit_.count()));
    curl_multi_add_handle(shared_->multi, transfer->handle());
    shared_->transfers.emplace(id, std::move(transfer));
    return HttpTransfer(shared_, id);
}

void HttpClient::Poll() {
    // Held here because a completion may destroy this client.
    const auto shared = shared_;
    int running = 0;
    curl_multi_perform(shared->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(shared->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* tag = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
        const auto it = shared->transfers.find(reinterpret_cast<std::uint64_t>(tag));
        if (it == shared->transfers.end()) continue;
        const HttpReply reply = it->second->Finish(message->data.result);
        auto completion = it->second->TakeCompletion();
        shared->Remove(it->first);
        // Last: a completion may send, cancel or end this client and its owner.
        if (completion) completion(reply);
    }
}

void HttpClient::CancelAll() {
    shared_->RemoveAll();
}

std::size_t HttpClient::pendingCount() const {
    return shared_->transfers.size();
}

}  // namespace engine
