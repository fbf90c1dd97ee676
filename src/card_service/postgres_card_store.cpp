/*
 * Keeps cards, lists and attachments in PostgreSQL through one connection, db_, which mutex_ gives
 * to one call at a time. Changes to cards go through Write, which wraps them in a transaction,
 * sends a notice with the commit and raises version_. A second thread runs Listen on a connection
 * of its own and raises version_ for each notice, so callers comparing DataVersion learn of writes
 * made by other instances. Find and TopPosition take no lock and rely on their caller holding
 * mutex_.
 */
#include "card_service/postgres_card_store.h"

#include <poll.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "card_service/postgres_query.h"
#include "card_service/random_id.h"

namespace glissade::cards {

namespace {

// The SQLite store's tables in PostgreSQL's types; made under a lock so that instances
// starting together do not race to make them.
constexpr const char* kSchema =
    "SET client_min_messages = warning;"
    "SELECT pg_advisory_lock(727374);"
    "CREATE TABLE IF NOT EXISTS lists("
    "  role TEXT PRIMARY KEY NOT NULL,"
    "  id TEXT NOT NULL UNIQUE);"
    "CREATE TABLE IF NOT EXISTS cards("
    "  id TEXT PRIMARY KEY NOT NULL,"
    "  list_id TEXT NOT NULL REFERENCES lists(id),"
    "  name TEXT NOT NULL,"
    "  \"desc\" TEXT NOT NULL,"
    "  pos DOUBLE PRECISION NOT NULL,"
    "  closed INTEGER NOT NULL DEFAULT 0,"
    "  created BIGINT NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS open_cards ON cards(list_id, closed, pos);"
    "CREATE INDEX IF NOT EXISTS cards_by_position ON cards(list_id, pos);"
    "CREATE TABLE IF NOT EXISTS attachments("
    "  id BIGSERIAL PRIMARY KEY,"
    "  card_id TEXT NOT NULL REFERENCES cards(id),"
    "  file_name TEXT NOT NULL,"
    "  mime_type TEXT NOT NULL,"
    "  bytes BYTEA NOT NULL);"
    "SELECT pg_advisory_unlock(727374);";

// Writes take this lock for their transaction, so two instances never give two cards the same
// top position.
constexpr const char* kBeginWrite = "BEGIN; SELECT pg_advisory_xact_lock(727375);";
// The LISTEN statement in Listen spells out the same name; change both together or notices go
// unheard.
constexpr const char* kNotice = "card_changes";

// ReadCard picks columns by number, so their order here must match its indexes 0 to 6. The
// trailing space lets a WHERE clause be appended.
constexpr const char* kCardColumns =
    "SELECT id, name, \"desc\", list_id, closed, pos, created FROM cards ";

StoredCard ReadCard(const PostgresQuery& query, int row) {
    return {query.Text(row, 0),   query.Text(row, 1),         query.Text(row, 2),
            query.Text(row, 3),   query.Integer(row, 4) != 0, query.Number(row, 5),
            query.Integer(row, 6)};
}

pg_conn* Connect(const std::string& connection) {
    pg_conn* db = PQconnectdb(connection.c_str());
    if (PQstatus(db) != CONNECTION_OK) {
        // Copied before PQfinish, which frees the message along with the connection.
        const std::string why = PQerrorMessage(db);
        PQfinish(db);
        throw std::runtime_error("cannot reach the card database: " + why);
    }
    return db;
}

}  // namespace

PostgresCardStore::PostgresCardStore(const std::string& connection)
    : connection_(connection), db_(Connect(connection)) {
    try {
        RunPostgres(db_, kSchema);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        PQfinish(db_);
        throw;
    }
    listener_ = std::thread([this] { Listen(); });
}

PostgresCardStore::~PostgresCardStore() {
    stopping_ = true;
    // Listen looks at the flag between waits of about 100 ms, but a connection attempt in progress
    // has to finish before the join returns.
    listener_.join();
    PQfinish(db_);
}

// Counts every change notice. When the listening connection breaks, notices may have been
// missed, so the count moves on once it is back.
void PostgresCardStore::Listen() {
    while (!stopping_) {
        pg_conn* listening = PQconnectdb(connection_.c_str());
        if (PQstatus(listening) == CONNECTION_OK) {
            try {
                RunPostgres(listening, "LISTEN card_changes");
                // Comes after LISTEN: a write committed before it sent no notice here, and this
                // step makes callers read again.
                ++version_;
                while (!stopping_ && PQstatus(listening) == CONNECTION_OK) {
                    pollfd waiting{PQsocket(listening), POLLIN, 0};
                    ::poll(&waiting, 1, 100);
                    if (!PQconsumeInput(listening)) break;
                    while (PGnotify* notice = PQnotifies(listening)) {
                        // This instance's own writes come back here too, so one write can raise
                        // the count by 2; it marks change and does not number the writes.
                        ++version_;
                        PQfreemem(notice);
                    }
                }
            } catch (const std::exception&) {
            }
        }
        PQfinish(listening);
        // About one second between attempts, cut into ten sleeps so that shutdown is noticed soon.
        for (int i = 0; i < 10 && !stopping_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// `writes` runs with mutex_ held, so it may call Find and TopPosition but not Card or another
// method that locks, which would deadlock. The body has to stand before its callers, as the `auto`
// return type is deduced from it.
template <typename Writes>
auto PostgresCardStore::Write(Writes writes) {
    std::lock_guard lock(mutex_);
    RunPostgres(db_, kBeginWrite);
    try {
        auto result = writes();
        // PostgreSQL delivers the notice only when the transaction commits, so a listener never
        // reads too early and a rolled back write stays silent.
        PostgresQuery(db_, "SELECT pg_notify($1, '')").Text(kNotice).Run();
        RunPostgres(db_, "COMMIT");
        // Raised after the commit; any earlier, a caller could pair the new version with the old
        // cards.
        ++version_;
        return result;
    } catch (...) {
        PQexec(db_, "ROLLBACK");
        throw;
    }
}

std::string PostgresCardStore::EnsureList(const std::string& role) {
    std::lock_guard lock(mutex_);
    // A role that exists keeps its id and the fresh one is dropped. The read below returns the
    // stored id, whichever instance inserted it.
    PostgresQuery(db_, "INSERT INTO lists(role, id) VALUES ($1, $2) ON CONFLICT DO NOTHING")
        .Text(role)
        .Text(RandomHex(24))
        .Run();
    PostgresQuery query(db_, "SELECT id FROM lists WHERE role = $1");
    query.Text(role).Run();
    return query.Text(0, 0);
}

std::optional<std::string> PostgresCardStore::ListId(const std::string& role) {
    std::lock_guard lock(mutex_);
    PostgresQuery query(db_, "SELECT id FROM lists WHERE role = $1");
    if (query.Text(role).Run().Rows() == 0) return std::nullopt;
    return query.Text(0, 0);
}

bool PostgresCardStore::HasList(const std::string& listId) {
    std::lock_guard lock(mutex_);
    return PostgresQuery(db_, "SELECT 1 FROM lists WHERE id = $1").Text(listId).Run().Rows() > 0;
}

// Gives the place just beyond either end of the list: with positions -2, 0 and 3 it is -3 for the
// top and 4 for the bottom. Closed cards count too, so a reopened card does not meet a newer one
// at its position.
double PostgresCardStore::TopPosition(const std::string& listId, bool top) {
    PostgresQuery query(db_, top ? "SELECT MIN(pos) FROM cards WHERE list_id = $1"
                                 : "SELECT MAX(pos) FROM cards WHERE list_id = $1");
    query.Text(listId).Run();
    // MIN or MAX over no rows still returns one row, holding NULL; the first card of a list gets
    // 0.
    if (query.IsNull(0, 0)) return 0;
    return query.Number(0, 0) + (top ? -1 : 1);
}

StoredCard PostgresCardStore::Create(const NewCard& card) {
    return Write([&] {
        StoredCard stored = FreshCard(card, TopPosition(card.listId, card.onTop));
        PostgresQuery(db_,
                      "INSERT INTO cards(id, list_id, name, \"desc\", pos, created) "
                      "VALUES ($1, $2, $3, $4, $5, $6)")
            .Text(stored.id)
            .Text(stored.idList)
            .Text(stored.name)
            .Text(stored.desc)
            .Number(stored.pos)
            .Integer(stored.created)
            .Run();
        // Follows the card row, which card_id refers to; a failed insert here undoes the card as
        // well.
        for (const auto& attachment : card.attachments) {
            PostgresQuery(db_,
                          "INSERT INTO attachments(card_id, file_name, mime_type, bytes) "
                          "VALUES ($1, $2, $3, $4)")
                .Text(stored.id)
                .Text(attachment.fileName)
                .Text(attachment.mimeType)
                .Bytes(attachment.bytes)
                .Run();
        }
        return stored;
    });
}

std::vector<StoredCard> PostgresCardStore::OpenCards(const std::string& listId) {
    std::lock_guard lock(mutex_);
    PostgresQuery query(
        db_, std::string(kCardColumns) + "WHERE list_id = $1 AND closed = 0 ORDER BY pos");
    query.Text(listId).Run();
    std::vector<StoredCard> cards;
    cards.reserve(static_cast<std::size_t>(query.Rows()));
    for (int row = 0; row < query.Rows(); ++row)
        cards.push_back(ReadCard(query, row));
    return cards;
}

std::optional<StoredCard> PostgresCardStore::Find(const std::string& cardId) {
    PostgresQuery query(db_, std::string(kCardColumns) + "WHERE id = $1");
    if (query.Text(cardId).Run().Rows() == 0) return std::nullopt;
    return ReadCard(query, 0);
}

std::optional<StoredCard> PostgresCardStore::Card(const std::string& cardId) {
    std::lock_guard lock(mutex_);
    return Find(cardId);
}

// The position is left alone, so a reopened card returns to its old place. An unknown id updates
// no row, and Find then yields nothing.
std::optional<StoredCard> PostgresCardStore::SetClosed(const std::string& cardId, bool closed) {
    return Write([&] {
        PostgresQuery(db_, "UPDATE cards SET closed = $1 WHERE id = $2")
            .Integer(closed ? 1 : 0)
            .Text(cardId)
            .Run();
        return Find(cardId);
    });
}

std::optional<StoredCard> PostgresCardStore::Move(const std::string& cardId,
                                                  const std::string& from, const std::string& to) {
    return Write([&]() -> std::optional<StoredCard> {
        const auto card = Find(cardId);
        // Checked under the write lock, so when two instances move the same card to another list,
        // the second no longer finds it in `from` and gets nothing.
        if (!card || card->closed || card->idList != from) return std::nullopt;
        PostgresQuery(db_, "UPDATE cards SET list_id = $1, pos = $2 WHERE id = $3")
            .Text(to)
            .Number(TopPosition(to, true))
            .Text(cardId)
            .Run();
        return Find(cardId);
    });
}

std::vector<Attachment> PostgresCardStore::Attachments(const std::string& cardId) {
    std::lock_guard lock(mutex_);
    PostgresQuery query(
        db_, "SELECT file_name, mime_type, bytes FROM attachments WHERE card_id = $1 ORDER BY id");
    query.Text(cardId).Run();
    std::vector<Attachment> attachments;
    attachments.reserve(static_cast<std::size_t>(query.Rows()));
    for (int row = 0; row < query.Rows(); ++row)
        attachments.push_back({query.Text(row, 0), query.Text(row, 1), query.Bytes(row, 2)});
    return attachments;
}

}  // namespace glissade::cards
