#pragma once

#include <atomic>
#include <string>

#include "card_service/postgres_connections.h"
#include "card_service/write_limiter.h"

namespace glissade::cards {

// Write buckets in the card database, so that instances on one database give one limit
// together. Names are kept hashed: the key's bucket must not hold the key. The database's
// clock refills them, so instances agree on it.
class PostgresWriteCounter final : public WriteCounter {
public:
    PostgresWriteCounter(PostgresConnections& connections, std::string scope, WriteRate rate)
        : connections_(connections), scope_(std::move(scope)), rate_(rate) {}

    std::optional<std::chrono::seconds> Take(const std::string& name) override;

private:
    // Drops buckets that are full again now and then, as the memory buckets do.
    void Forget(pg_conn* db);

    PostgresConnections& connections_;
    std::string scope_;
    WriteRate rate_;
    std::atomic<std::int64_t> lastSweep_{0};
};

}  // namespace glissade::cards
