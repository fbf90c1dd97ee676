// The parts of the HTTP client that every backend shares: the transfer holds and the table
// of transfers in flight. Each backend's client file sends and polls.
#include <utility>

#include "platform/net/http_client.h"
#include "platform/net/transfer_table.h"

namespace engine {

std::uint64_t HttpTransfer::Shared::Add(std::unique_ptr<RunningTransfer> transfer) {
    const std::uint64_t id = nextId++;
    transfers.emplace(id, std::move(transfer));
    return id;
}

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

void HttpClient::CancelAll() {
    shared_->RemoveAll();
}

std::size_t HttpClient::pendingCount() const {
    return shared_->transfers.size();
}

}  // namespace engine
