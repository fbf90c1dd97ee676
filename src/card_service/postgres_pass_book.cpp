/*
 * Keeps upload passes as rows holding a key, a token hash and an end time. Mint clears out old
 * rows and adds a new one, Accepts compares hashes for a key that has not ended, and Revoke
 * deletes the row. The plain token exists only in the pass that Mint returns.
 */
#include "card_service/postgres_pass_book.h"

#include "card_service/postgres_query.h"
#include "card_service/random_id.h"
#include "card_service/secret_hash.h"

namespace glissade::cards {

namespace {

// Seconds since the epoch, the unit of `ends` and of the lifetime added to it.
constexpr const char* kNow = "extract(epoch from clock_timestamp())";

}  // namespace

UploadPass PostgresPassBook::Mint() {
    UploadPass pass = FreshPass();
    const auto lifetime = std::chrono::duration_cast<std::chrono::seconds>(kLifetime).count();
    connections_.Use([&](pg_conn* db) {
        PostgresQuery(db, std::string("DELETE FROM upload_passes WHERE ends <= ") + kNow).Run();
        // Keeps the passes that end last and leaves room for the one about to be added: with a
        // limit of 100, 99 stay.
        PostgresQuery(db,
                      "DELETE FROM upload_passes WHERE key IN (SELECT key FROM upload_passes "
                      "ORDER BY ends DESC OFFSET $1)")
            .Integer(static_cast<std::int64_t>(kMostKept) - 1)
            .Run();
        PostgresQuery(db, std::string("INSERT INTO upload_passes(key, token_hash, ends) "
                                      "VALUES ($1, $2, ") +
                              kNow + " + $3)")
            .Text(pass.key)
            .Text(SecretHash(pass.token))
            .Integer(lifetime)
            .Run();
    });
    return pass;
}

bool PostgresPassBook::Accepts(const std::string& key, const std::string& token) const {
    if (key.empty() || token.empty()) return false;
    const std::string hash = SecretHash(token);
    return connections_.Use([&](pg_conn* db) {
        PostgresQuery query(
            db,
            std::string("SELECT token_hash FROM upload_passes WHERE key = $1 AND ends > ") + kNow);
        // An unknown key and an ended pass look the same here: no row.
        if (query.Text(key).Run().Rows() == 0) return false;
        return SameSecret(hash, query.Text(0, 0));
    });
}

// RETURNING gives one row per deleted pass, so the result is true only if the key was still
// stored, even if its pass had ended.
bool PostgresPassBook::Revoke(const std::string& key) {
    return connections_.Use([&](pg_conn* db) {
        return PostgresQuery(db, "DELETE FROM upload_passes WHERE key = $1 RETURNING key")
                   .Text(key)
                   .Run()
                   .Rows() > 0;
    });
}

}  // namespace glissade::cards
