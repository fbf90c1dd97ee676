#include "card_service/postgres_connections.h"

#include "card_service/postgres_query.h"

namespace glissade::cards {

namespace {

using Clock = std::chrono::steady_clock;

// Between two attempts to reach a database that was away.
constexpr std::chrono::milliseconds kRetryPause{200};

}  // namespace

pg_conn* ConnectToCards(const std::string& address) {
    // The address comes first and is expanded; the settings after it take precedence.
    const char* keywords[] = {
        "dbname",           "connect_timeout",  "options", "keepalives_idle", "keepalives_interval",
        "keepalives_count", "tcp_user_timeout", nullptr};
    static constexpr const char* kTimeouts =
        "-c statement_timeout=2000 -c lock_timeout=2000 "
        "-c idle_in_transaction_session_timeout=5000";
    const char* values[] = {address.c_str(), "2", kTimeouts, "5", "1", "3", "3000", nullptr};
    pg_conn* db = PQconnectdbParams(keywords, values, 1);
    if (PQstatus(db) != CONNECTION_OK || PQsetnonblocking(db, 1) != 0) {
        const std::string why = PQerrorMessage(db);
        PQfinish(db);
        throw StoreUnavailable("cannot reach the card database: " + why);
    }
    return db;
}

PostgresConnections::PostgresConnections(std::string address, std::size_t count)
    : address_(std::move(address)) {
    for (std::size_t i = 0; i < count; ++i)
        slots_.push_back(std::make_unique<Slot>());
}

PostgresConnections::~PostgresConnections() {
    for (const auto& slot : slots_)
        PQfinish(slot->db);
}

PostgresConnections::Slot& PostgresConnections::Take() {
    const std::size_t first = next_.fetch_add(1);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = *slots_[(first + i) % slots_.size()];
        if (slot.mutex.try_lock()) return slot;
    }
    Slot& slot = *slots_[first % slots_.size()];
    slot.mutex.lock();
    return slot;
}

// A connection the server closed (a restart) shows it on a read that does not wait.
pg_conn* PostgresConnections::Live(Slot& slot) {
    if (slot.db && (!PQconsumeInput(slot.db) || PQstatus(slot.db) != CONNECTION_OK)) {
        PQfinish(slot.db);
        slot.db = nullptr;
    }
    if (slot.db) return slot.db;
    if (Clock::now().time_since_epoch().count() < retryAfter_.load()) {
        throw StoreUnavailable("card store: the database is away");
    }
    try {
        slot.db = ConnectToCards(address_);
    } catch (const StoreUnavailable&) {
        retryAfter_ = (Clock::now() + kRetryPause).time_since_epoch().count();
        throw;
    }
    return slot.db;
}

// A statement still running (its reply did not come in time) or a broken connection cannot be
// used again; an open transaction is rolled back.
void PostgresConnections::Recover(Slot& slot) {
    if (!slot.db) return;
    const auto state = PQtransactionStatus(slot.db);
    if (PQstatus(slot.db) == CONNECTION_OK &&
        (state == PQTRANS_INTRANS || state == PQTRANS_INERROR)) {
        try {
            RunPostgres(slot.db, "ROLLBACK");
            return;
        } catch (const std::exception&) {
        }
    } else if (PQstatus(slot.db) == CONNECTION_OK && state == PQTRANS_IDLE) {
        return;
    }
    PQfinish(slot.db);
    slot.db = nullptr;
}

}  // namespace glissade::cards
