/*
 * Keeps cards, lists and attachments in PostgreSQL and tracks when they change, whichever instance
 * changed them. Reads borrow a pooled connection through Use, while card changes go through Write,
 * which puts the lock, the statements and the change notice into one transaction. A background
 * thread holds a connection of its own, outside the pool, and turns notices into steps of
 * version_. That thread and the callers share only atomics, so DataVersion and Current answer
 * without touching the database.
 */
#include "card_service/postgres_card_store.h"

#include <poll.h>

#include <chrono>
#include <stdexcept>

#include "card_service/postgres_pass_book.h"
#include "card_service/postgres_query.h"
#include "card_service/postgres_write_counter.h"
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
    // Paged reads walk a list by creation, which the identifiers sort by.
    "CREATE INDEX IF NOT EXISTS cards_by_creation ON cards(list_id, closed, id);"
    "CREATE TABLE IF NOT EXISTS attachments("
    "  id BIGSERIAL PRIMARY KEY,"
    "  card_id TEXT NOT NULL REFERENCES cards(id),"
    "  file_name TEXT NOT NULL,"
    "  mime_type TEXT NOT NULL,"
    "  bytes BYTEA NOT NULL);"
    "CREATE TABLE IF NOT EXISTS upload_passes("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  token_hash TEXT NOT NULL,"
    "  ends DOUBLE PRECISION NOT NULL);"
    "CREATE INDEX IF NOT EXISTS passes_by_end ON upload_passes(ends);"
    "CREATE TABLE IF NOT EXISTS write_counts("
    "  scope TEXT NOT NULL,"
    "  name TEXT NOT NULL,"
    "  tokens DOUBLE PRECISION NOT NULL,"
    "  filled DOUBLE PRECISION NOT NULL,"
    "  PRIMARY KEY (scope, name));"
    "SELECT pg_advisory_unlock(727374);";

// Reads run side by side on this many connections; writes wait for each other on the
// database's lock anyway.
constexpr std::size_t kConnections = 4;
// Between two attempts of the listener to reach a database that went away.
constexpr std::chrono::milliseconds kListenRetry{250};

// Writes take this lock for their transaction, so two instances never give two cards the same
// top position.
constexpr const char* kBeginWrite = "BEGIN; SELECT pg_advisory_xact_lock(727375);";
// Must match the channel spelled out in ListenOn: LISTEN takes a bare identifier, so the name
// cannot be passed there as a parameter.
constexpr const char* kNotice = "card_changes";

// ReadCard takes these columns by number, so their order here and the indexes there must change
// together.
constexpr const char* kCardColumns =
    "SELECT id, name, \"desc\", list_id, closed, pos, created FROM cards ";

StoredCard ReadCard(const PostgresQuery& query, int row) {
    return {query.Text(row, 0),   query.Text(row, 1),         query.Text(row, 2),
            query.Text(row, 3),   query.Integer(row, 4) != 0, query.Number(row, 5),
            query.Integer(row, 6)};
}

std::vector<StoredCard> ReadCards(const PostgresQuery& query) {
    std::vector<StoredCard> cards;
    cards.reserve(static_cast<std::size_t>(query.Rows()));
    for (int row = 0; row < query.Rows(); ++row)
        cards.push_back(ReadCard(query, row));
    return cards;
}

// Takes the caller's connection so that, inside a Write, it sees that transaction's own
// uncommitted changes. A lookup through another pooled connection would not.
std::optional<StoredCard> Find(pg_conn* db, const std::string& cardId) {
    PostgresQuery query(db, std::string(kCardColumns) + "WHERE id = $1");
    if (query.Text(cardId).Run().Rows() == 0) return std::nullopt;
    return ReadCard(query, 0);
}

// Lower positions are nearer the top. With cards at -2, 0 and 1, a new top card gets -3 and a new
// bottom card gets 2. Closed cards count too, so a card that is reopened does not find its place
// taken.
double TopPosition(pg_conn* db, const std::string& listId, bool top) {
    PostgresQuery query(db, top ? "SELECT MIN(pos) FROM cards WHERE list_id = $1"
                                : "SELECT MAX(pos) FROM cards WHERE list_id = $1");
    query.Text(listId).Run();
    // MIN and MAX over no rows still return one row, holding NULL, so an empty list shows here and
    // not in the row count. Its first card gets position 0.
    if (query.IsNull(0, 0)) return 0;
    return query.Number(0, 0) + (top ? -1 : 1);
}

}  // namespace

// The thread starts last, once the tables exist. If making them throws, no thread is running yet
// that would need joining.
PostgresCardStore::PostgresCardStore(const std::string& connection)
    : connection_(connection), connections_(connection, kConnections) {
    connections_.Use([](pg_conn* db) { RunPostgres(db, kSchema); });
    listener_ = std::thread([this] { Listen(); });
}

// The listener uses the members, so it must end before they are destroyed. Its waits are short
// slices that check stopping_, though a connection attempt already under way is waited out.
PostgresCardStore::~PostgresCardStore() {
    stopping_ = true;
    listener_.join();
}

// Counts every change notice. While the listening connection is broken, notices may be
// missed, so the store is not current, and the count moves on once it is back.
void PostgresCardStore::Listen() {
    while (!stopping_) {
        try {
            // The connection is closed exactly once: here when ListenOn returns, or inside
            // ListenOn when its LISTEN command throws.
            pg_conn* listening = ConnectToCards(connection_);
            ListenOn(listening);
            PQfinish(listening);
        } catch (const std::exception&) {
        }
        // Reached after a refused connection, a failed LISTEN and a lost connection alike, so
        // Current() is false during the whole retry pause.
        listening_ = false;
        // Sleeps in 50 ms steps, five for the 250 ms pause, so that shutdown need not sit through
        // all of it.
        for (auto waited = std::chrono::milliseconds(0); waited < kListenRetry && !stopping_;
             waited += std::chrono::milliseconds(50))
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void PostgresCardStore::ListenOn(pg_conn* listening) {
    try {
        RunPostgres(listening, "LISTEN card_changes");
    } catch (...) {
        PQfinish(listening);
        throw;
    }
    // The order matters: LISTEN is in force first, so later commits arrive as notices; the step
    // then covers whatever was committed during the gap; and only then does the store call itself
    // current. With the flag set first, a reader could take an old version for a current one.
    ++version_;
    listening_ = true;
    while (!stopping_ && PQstatus(listening) == CONNECTION_OK) {
        // The 100 ms limit lets the loop notice stopping_ even when the database sends nothing.
        pollfd waiting{PQsocket(listening), POLLIN, 0};
        ::poll(&waiting, 1, 100);
        if (!PQconsumeInput(listening)) break;
        // One read can bring in several notices. They are all taken now, because poll watches the
        // socket and would not report what libpq has already buffered.
        while (PGnotify* notice = PQnotifies(listening)) {
            ++version_;
            PQfreemem(notice);
        }
    }
}

// If `writes` throws, Use rolls the transaction back, so neither the changes nor the notice get
// out. A `writes` that returns normally without changing anything, such as a refused Move, still
// commits, sends the notice and steps the version.
template <typename Writes>
auto PostgresCardStore::Write(Writes writes) {
    return connections_.Use([&](pg_conn* db) {
        RunPostgres(db, kBeginWrite);
        auto result = writes(db);
        // PostgreSQL delivers a notice only when its transaction commits, so a listener that reads
        // after receiving it finds the new data.
        PostgresQuery(db, "SELECT pg_notify($1, '')").Text(kNotice).Run();
        RunPostgres(db, "COMMIT");
        // Stepped after the commit, so a reader who sees the new number can also read the change.
        // This store's listener gets the same notice and steps again, so the count tells that
        // something changed, not how many writes there were.
        ++version_;
        return result;
    });
}

std::string PostgresCardStore::EnsureList(const std::string& role) {
    return connections_.Use([&](pg_conn* db) {
        // The random identifier is used only if the role has no list yet. When two instances race
        // for a role, one insert wins and both read the winner's identifier back below.
        PostgresQuery(db, "INSERT INTO lists(role, id) VALUES ($1, $2) ON CONFLICT DO NOTHING")
            .Text(role)
            .Text(RandomHex(24))
            .Run();
        PostgresQuery query(db, "SELECT id FROM lists WHERE role = $1");
        query.Text(role).Run();
        return query.Text(0, 0);
    });
}

std::optional<std::string> PostgresCardStore::ListId(const std::string& role) {
    return connections_.Use([&](pg_conn* db) -> std::optional<std::string> {
        PostgresQuery query(db, "SELECT id FROM lists WHERE role = $1");
        if (query.Text(role).Run().Rows() == 0) return std::nullopt;
        return query.Text(0, 0);
    });
}

bool PostgresCardStore::HasList(const std::string& listId) {
    return connections_.Use([&](pg_conn* db) {
        return PostgresQuery(db, "SELECT 1 FROM lists WHERE id = $1").Text(listId).Run().Rows() > 0;
    });
}

StoredCard PostgresCardStore::Create(const NewCard& card) {
    return Write([&](pg_conn* db) {
        // The position is read under the write lock, so another instance cannot take the same one
        // before this card is committed.
        StoredCard stored = FreshCard(card, TopPosition(db, card.listId, card.onTop));
        PostgresQuery(db,
                      "INSERT INTO cards(id, list_id, name, \"desc\", pos, created) "
                      "VALUES ($1, $2, $3, $4, $5, $6)")
            .Text(stored.id)
            .Text(stored.idList)
            .Text(stored.name)
            .Text(stored.desc)
            .Number(stored.pos)
            .Integer(stored.created)
            .Run();
        // Attachments refer to the card's row, so they come after it. Being in the same
        // transaction, they appear together with the card, and their serial identifiers keep the
        // order that Attachments() reads them back in.
        for (const auto& attachment : card.attachments) {
            PostgresQuery(db,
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
    return connections_.Use([&](pg_conn* db) {
        PostgresQuery query(
            db, std::string(kCardColumns) + "WHERE list_id = $1 AND closed = 0 ORDER BY pos");
        query.Text(listId).Run();
        return ReadCards(query);
    });
}

std::vector<StoredCard> PostgresCardStore::OpenCardsPage(const std::string& listId,
                                                         const CardPage& page) {
    const std::string sql = CardPageSql(kCardColumns, page);
    return connections_.Use([&](pg_conn* db) {
        PostgresQuery query(db, sql);
        // Bound by position: $1 the list, $2 before, $3 since, $4 the limit. The text from
        // CardPageSql has to number them the same way.
        query.Text(listId).Text(page.before).Text(page.since).Integer(page.limit).Run();
        return ReadCards(query);
    });
}

std::optional<StoredCard> PostgresCardStore::Card(const std::string& cardId) {
    return connections_.Use([&](pg_conn* db) { return Find(db, cardId); });
}

std::optional<StoredCard> PostgresCardStore::SetClosed(const std::string& cardId, bool closed) {
    return Write([&](pg_conn* db) {
        // An unknown identifier updates no row, and Find then returns nothing. The card keeps its
        // position whether it is closed or reopened.
        PostgresQuery(db, "UPDATE cards SET closed = $1 WHERE id = $2")
            .Integer(closed ? 1 : 0)
            .Text(cardId)
            .Run();
        return Find(db, cardId);
    });
}

std::optional<StoredCard> PostgresCardStore::Move(const std::string& cardId,
                                                  const std::string& from, const std::string& to) {
    return Write([&](pg_conn* db) -> std::optional<StoredCard> {
        const auto card = Find(db, cardId);
        // Checked under the write lock, so when two callers move the same card out of `from` to
        // another list, the second finds it gone and gets nothing.
        if (!card || card->closed || card->idList != from) return std::nullopt;
        // The card goes to the top of its new list: if the lowest position there is -2, it gets
        // -3. The foreign key on list_id refuses a `to` that is not a list's identifier.
        PostgresQuery(db, "UPDATE cards SET list_id = $1, pos = $2 WHERE id = $3")
            .Text(to)
            .Number(TopPosition(db, to, true))
            .Text(cardId)
            .Run();
        return Find(db, cardId);
    });
}

std::vector<Attachment> PostgresCardStore::Attachments(const std::string& cardId) {
    return connections_.Use([&](pg_conn* db) {
        PostgresQuery query(
            db,
            "SELECT file_name, mime_type, bytes FROM attachments WHERE card_id = $1 ORDER BY id");
        query.Text(cardId).Run();
        std::vector<Attachment> attachments;
        attachments.reserve(static_cast<std::size_t>(query.Rows()));
        for (int row = 0; row < query.Rows(); ++row)
            attachments.push_back({query.Text(row, 0), query.Text(row, 1), query.Bytes(row, 2)});
        return attachments;
    });
}

// The book keeps a reference to this store's connections, so it must not outlive the store.
std::unique_ptr<UploadPassBook> PostgresCardStore::OpenPasses() {
    return std::make_unique<PostgresPassBook>(connections_);
}

std::unique_ptr<WriteCounter> PostgresCardStore::OpenWriteCounts(const std::string& scope,
                                                                 WriteRate rate) {
    return std::make_unique<PostgresWriteCounter>(connections_, scope, rate);
}

}  // namespace glissade::cards
