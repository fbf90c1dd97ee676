#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/net/http_client.h"

namespace engine {

// One backend's transfer in flight. Destroying it stops the transfer and frees what it holds.
class RunningTransfer {
public:
    RunningTransfer() = default;
    virtual ~RunningTransfer() = default;
    RunningTransfer(const RunningTransfer&) = delete;
    RunningTransfer& operator=(const RunningTransfer&) = delete;
};

// What a backend keeps beside its transfers (libcurl's multi handle; nothing in the browser),
// made by that backend.
struct TransferBackend;
std::shared_ptr<TransferBackend> StartTransferBackend();

// A client's transfers by id. The holds reach it weakly, so a hold that outlives its client
// finds nothing left to cancel.
struct HttpTransfer::Shared {
    // First, so that it outlives the transfers that use it.
    std::shared_ptr<TransferBackend> backend = StartTransferBackend();
    std::map<std::uint64_t, std::unique_ptr<RunningTransfer>> transfers;
    std::uint64_t nextId = 1;

    std::uint64_t Add(std::unique_ptr<RunningTransfer> transfer);
    void Remove(std::uint64_t id) { transfers.erase(id); }
    void RemoveAll() { transfers.clear(); }
};

}  // namespace engine
