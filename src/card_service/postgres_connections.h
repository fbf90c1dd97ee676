#pragma once

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "card_service/card_store.h"

namespace glissade::cards {

// Opens one connection to the card database with bounded waits: the connection attempt, every
// statement and every lock wait on the server, and a transaction left idle by a stalled
// instance, so that no instance can hold the others for long. Throws StoreUnavailable when the
// database cannot be reached (with libpq's reason, which never holds the password).
pg_conn* ConnectToCards(const std::string& address);

// A few connections to the card database, each used by one thread at a time. A connection that
// broke (the database restarted or went away) is dropped and made again on its next use, so
// the service comes back by itself once the database does.
class PostgresConnections {
public:
    PostgresConnections(std::string address, std::size_t count);
    ~PostgresConnections();
    PostgresConnections(const PostgresConnections&) = delete;
    PostgresConnections& operator=(const PostgresConnections&) = delete;

    // Runs work(pg_conn*) on a free connection and returns what it returns. When it throws,
    // a transaction it left open is rolled back and a broken connection dropped.
    template <typename Work>
    auto Use(Work&& work) {
        Slot& slot = Take();
        const std::lock_guard lock(slot.mutex, std::adopt_lock);
        pg_conn* db = Live(slot);
        try {
            return work(db);
        } catch (...) {
            Recover(slot);
            throw;
        }
    }

private:
    struct Slot {
        std::mutex mutex;
        pg_conn* db = nullptr;
    };

    // A slot, locked: a free one when there is one.
    Slot& Take();
    pg_conn* Live(Slot& slot);
    void Recover(Slot& slot);

    std::string address_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::atomic<std::size_t> next_{0};
    // While the database was just found away, callers fail at once instead of each waiting
    // for a connection attempt of its own.
    std::atomic<std::chrono::steady_clock::rep> retryAfter_{0};
};

}  // namespace glissade::cards
