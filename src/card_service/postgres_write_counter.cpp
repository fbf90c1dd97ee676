/*
 * Limits writes with token buckets kept as database rows, one for each scope and hashed name. Take
 * first lets Forget clear old rows, then tries to take a token with kTake, and asks kTokens for
 * the level when none was to be had, to work out the wait. The refill is computed inside the SQL
 * from the time since the bucket was last filled, so no background job is needed.
 */
#include "card_service/postgres_write_counter.h"

#include <ctime>

#include "card_service/postgres_query.h"
#include "card_service/secret_hash.h"

namespace glissade::cards {

namespace {

// The bucket refilled to now, less the token taken, in one statement, so that two instances
// taking at once never both get the last token. No row comes back when there is none.
constexpr const char* kTake =
    "INSERT INTO write_counts AS w(scope, name, tokens, filled) "
    "VALUES ($1, $2, $3::float8 - 1, extract(epoch from clock_timestamp())) "
    "ON CONFLICT (scope, name) DO UPDATE SET "
    "  tokens = LEAST($3::float8, w.tokens + (EXCLUDED.filled - w.filled) * $4::float8 / 60) - 1,"
    "  filled = EXCLUDED.filled "
    "WHERE LEAST($3::float8, w.tokens + (EXCLUDED.filled - w.filled) * $4::float8 / 60) >= 1 "
    "RETURNING tokens";
// The refill sum of kTake without storing anything. With a burst of 10 and 30 a minute, a bucket
// at 0.2 filled one second ago reads 0.2 + 1 * 30 / 60 = 0.7.
constexpr const char* kTokens =
    "SELECT LEAST($3::float8, tokens + (extract(epoch from clock_timestamp()) - filled) * "
    "$4::float8 / 60) FROM write_counts WHERE scope = $1 AND name = $2";

}  // namespace

std::optional<std::chrono::seconds> PostgresWriteCounter::Take(const std::string& name) {
    const std::string hashed = SecretHash(name);
    return connections_.Use([&](pg_conn* db) -> std::optional<std::chrono::seconds> {
        Forget(db);
        PostgresQuery take(db, kTake);
        // A returned row means the token was taken. A refusal leaves the row untouched, its fill
        // time included, so refused calls do not slow the refill.
        if (take.Text(scope_)
                .Text(hashed)
                .Number(rate_.burst)
                .Number(rate_.perMinute)
                .Run()
                .Rows() > 0) {
            return std::nullopt;
        }
        PostgresQuery tokens(db, kTokens);
        tokens.Text(scope_).Text(hashed).Number(rate_.burst).Number(rate_.perMinute).Run();
        // The row can be gone by now if another instance swept it; the bucket then counts as
        // empty.
        return WaitForToken(rate_, tokens.Rows() > 0 ? tokens.Number(0, 0) : 0);
    });
}

void PostgresWriteCounter::Forget(pg_conn* db) {
    const std::int64_t now = std::time(nullptr);
    std::int64_t last = lastSweep_.load();
    // Sweeps at most once a minute in this object. When several threads arrive together, the
    // exchange succeeds for one and the others go on without sweeping.
    if (now - last < 60 || !lastSweep_.compare_exchange_strong(last, now)) return;
    PostgresQuery(db,
                  "DELETE FROM write_counts WHERE scope = $1 AND "
                  "filled < extract(epoch from clock_timestamp()) - $2::float8")
        .Text(scope_)
        .Number(rate_.burst * 60.0 / rate_.perMinute)
        .Run();
}

}  // namespace glissade::cards
