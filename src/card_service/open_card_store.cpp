/*
 * Picks the card store from the form of the database name and opens it at once, so an unreachable
 * PostgreSQL server makes this call throw as well.
 */
#include "card_service/open_card_store.h"

#include <stdexcept>

#include "card_service/card_data.h"
#include "card_service/postgres_card_store.h"
#include "card_service/sqlite_card_store.h"

namespace glissade::cards {

std::unique_ptr<CardStore> OpenCardStore(const std::filesystem::path& dataDir,
                                         const std::string& database) {
    if (database.empty()) return std::make_unique<SqliteCardStore>(CardStoreFile(dataDir));
    if (database.starts_with("postgresql://") || database.starts_with("postgres://")) {
        return std::make_unique<PostgresCardStore>(database);
    }
    // A libpq "host=… dbname=…" string ends here too, although PostgresCardStore itself would take
    // it.
    throw std::runtime_error("the card database must be a postgresql:// address");
}

}  // namespace glissade::cards
