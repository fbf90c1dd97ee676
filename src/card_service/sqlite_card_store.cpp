/*
 * Stores lists, cards and attachments in SQLite over two connections. The public card and list
 * methods lock mutex_ and work on db_ through short-lived statements; Find, TopPosition and
 * Execute take no lock themselves and count on the caller for it. versionDb_ serves DataVersion
 * alone, under a lock of its own. DataVersion reports a counter that is raised by the commit hook
 * on db_ and by changes seen in the file.
 */
#include "card_service/sqlite_card_store.h"

#include <ctime>
#include <stdexcept>

#include "card_service/random_id.h"
#include "card_service/sqlite_statement.h"

namespace glissade::cards {

namespace {

// Run at each opening, hence the IF NOT EXISTS clauses. Foreign keys must be switched on again
// every time, because SQLite keeps that setting per connection. The cards table lacks the created
// column here; AddCreatedColumn adds it to new and old stores alike, and kCardColumns cannot be
// used before that.
constexpr const char* kSchema =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA foreign_keys = ON;"
    "CREATE TABLE IF NOT EXISTS lists("
    "  role TEXT PRIMARY KEY NOT NULL,"
    "  id TEXT NOT NULL UNIQUE);"
    "CREATE TABLE IF NOT EXISTS cards("
    "  id TEXT PRIMARY KEY NOT NULL,"
    "  list_id TEXT NOT NULL REFERENCES lists(id),"
    "  name TEXT NOT NULL,"
    "  desc TEXT NOT NULL,"
    "  pos REAL NOT NULL,"
    "  closed INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS open_cards ON cards(list_id, closed, pos);"
    // The top and bottom of a list, which every new card looks up.
    "CREATE INDEX IF NOT EXISTS cards_by_position ON cards(list_id, pos);"
    // Paged reads walk a list by creation, which the identifiers sort by.
    "CREATE INDEX IF NOT EXISTS cards_by_creation ON cards(list_id, closed, id);"
    "CREATE TABLE IF NOT EXISTS attachments("
    "  id INTEGER PRIMARY KEY,"
    "  card_id TEXT NOT NULL REFERENCES cards(id),"
    "  file_name TEXT NOT NULL,"
    "  mime_type TEXT NOT NULL,"
    "  bytes BLOB NOT NULL);";

// ReadCard picks these columns by number, so a change of order here needs the same change there.
// The trailing space lets a WHERE clause follow directly.
constexpr const char* kCardColumns =
    "SELECT id, name, desc, list_id, closed, pos, created FROM cards ";

StoredCard ReadCard(const SqliteStatement& row) {
    return {row.Text(0),     row.Text(1), row.Text(2), row.Text(3),
            row.Int(4) != 0, row.Real(5), row.Int64(6)};
}

// Stores made before cards kept their date gain the column; their cards read as dated 0.
void AddCreatedColumn(sqlite3* db) {
    // SQLite's ALTER TABLE has no IF NOT EXISTS for columns, so the table is asked first; adding
    // the column twice would fail.
    SqliteStatement columns(db, "SELECT 1 FROM pragma_table_info('cards') WHERE name = 'created'");
    if (columns.Step()) return;
    SqliteStatement(db, "ALTER TABLE cards ADD COLUMN created INTEGER NOT NULL DEFAULT 0").Run();
}

}  // namespace

namespace {

sqlite3* Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. It holds the message, so
        // the text is copied before the connection is closed.
        const std::string why = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string() + ": " + why);
    }
    // A lock held by another connection or process is waited for up to two seconds before a call
    // fails as busy.
    sqlite3_busy_timeout(db, 2000);
    return db;
}

}  // namespace

SqliteCardStore::SqliteCardStore(const std::filesystem::path& file) : db_(Open(file)) {
    try {
        Execute(kSchema);
        AddCreatedColumn(db_);
        // Opened after the schema is in place. If this fails, Open has closed its own handle, and
        // the catch block closes db_, since the destructor does not run for a constructor that
        // throws.
        versionDb_ = Open(file);
        sqlite3_commit_hook(
            db_,
            [](void* store) {
                ++static_cast<SqliteCardStore*>(store)->changes_;
                // Zero lets the commit go ahead; another value would turn it into a rollback.
                return 0;
            },
            this);
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SqliteCardStore::~SqliteCardStore() {
    sqlite3_close(versionDb_);
    sqlite3_close(db_);
}

void SqliteCardStore::Execute(const char* sql) {
    char* error = nullptr;
    if (const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error); rc != SQLITE_OK) {
        // The message belongs to SQLite and must go back through sqlite3_free, so it is copied
        // first: ThrowStoreError does not return.
        const std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        ThrowStoreError(db_, rc, why);
    }
}

std::string SqliteCardStore::EnsureList(const std::string& role) {
    std::lock_guard lock(mutex_);
    // When the role already has a list, the insert is ignored and its new random identifier
    // dropped. The query below then finds the identifier stored first, so repeated calls return
    // the same one.
    SqliteStatement(db_, "INSERT OR IGNORE INTO lists(role, id) VALUES (?, ?)")
        .Bind(1, role)
        .Bind(2, RandomHex(24))
        .Run();
    SqliteStatement query(db_, "SELECT id FROM lists WHERE role = ?");
    query.Bind(1, role).Step();
    return query.Text(0);
}

std::optional<std::string> SqliteCardStore::ListId(const std::string& role) {
    std::lock_guard lock(mutex_);
    SqliteStatement query(db_, "SELECT id FROM lists WHERE role = ?");
    if (!query.Bind(1, role).Step()) return std::nullopt;
    return query.Text(0);
}

bool SqliteCardStore::HasList(const std::string& listId) {
    std::lock_guard lock(mutex_);
    return SqliteStatement(db_, "SELECT 1 FROM lists WHERE id = ?").Bind(1, listId).Step();
}

// A position one step beyond the end of the list: with cards at 0, 1 and 2 the top gives -1 and
// the bottom 3. Closed cards count too, so that a reopened card does not meet a newer one at its
// position.
double SqliteCardStore::TopPosition(const std::string& listId, bool top) {
    SqliteStatement query(db_, top ? "SELECT MIN(pos) FROM cards WHERE list_id = ?"
                                   : "SELECT MAX(pos) FROM cards WHERE list_id = ?");
    query.Bind(1, listId).Step();
    // MIN and MAX return one row even for an empty list, holding NULL; the first card then gets
    // position 0.
    if (query.IsNull(0)) return 0;
    return query.Real(0) + (top ? -1 : 1);
}

StoredCard SqliteCardStore::Create(const NewCard& card) {
    std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock before the position is read, so no other connection can add a
    // card between that read and the insert. The transaction also keeps a card from being stored
    // without its attachments.
    Execute("BEGIN IMMEDIATE");
    try {
        StoredCard stored = FreshCard(card, TopPosition(card.listId, card.onTop));
        SqliteStatement(db_,
                        "INSERT INTO cards(id, list_id, name, desc, pos, created) "
                        "VALUES (?, ?, ?, ?, ?, ?)")
            .Bind(1, stored.id)
            .Bind(2, stored.idList)
            .Bind(3, stored.name)
            .Bind(4, stored.desc)
            .Bind(5, stored.pos)
            .BindInt64(6, stored.created)
            .Run();
        // These follow the card because card_id refers to it. Their ascending ids keep the given
        // order, which Attachments sorts by.
        for (const auto& attachment : card.attachments) {
            SqliteStatement(db_,
                            "INSERT INTO attachments(card_id, file_name, mime_type, bytes) "
                            "VALUES (?, ?, ?, ?)")
                .Bind(1, stored.id)
                .Bind(2, attachment.fileName)
                .Bind(3, attachment.mimeType)
                .BindBlob(4, attachment.bytes)
                .Run();
        }
        Execute("COMMIT");
        return stored;
    } catch (...) {
        // SQLite ends the transaction itself on some failures (a full disk among them).
        if (!sqlite3_get_autocommit(db_)) Execute("ROLLBACK");
        throw;
    }
}

std::vector<StoredCard> SqliteCardStore::OpenCards(const std::string& listId) {
    std::lock_guard lock(mutex_);
    SqliteStatement query(
        db_, (std::string(kCardColumns) + "WHERE list_id = ? AND closed = 0 ORDER BY pos").c_str());
    query.Bind(1, listId);
    std::vector<StoredCard> cards;
    while (query.Step())
        cards.push_back(ReadCard(query));
    return cards;
}

std::vector<StoredCard> SqliteCardStore::OpenCardsPage(const std::string& listId,
                                                       const CardPage& page) {
    // "$1" to "$4" are named parameters here, numbered 1 to 4 in the order they appear.
    const std::string sql = CardPageSql(kCardColumns, page);
    std::lock_guard lock(mutex_);
    SqliteStatement query(db_, sql.c_str());
    // The order of these values must follow the order in which the SQL first names its parameters;
    // the digits in the names do not count for SQLite.
    query.Bind(1, listId).Bind(2, page.before).Bind(3, page.since).BindInt(4, page.limit);
    std::vector<StoredCard> cards;
    while (query.Step())
        cards.push_back(ReadCard(query));
    return cards;
}

// Takes no lock, because SetClosed, Move and Card call it while holding mutex_, and locking that
// again would deadlock. Closed cards are found too.
std::optional<StoredCard> SqliteCardStore::Find(const std::string& cardId) {
    SqliteStatement query(db_, (std::string(kCardColumns) + "WHERE id = ?").c_str());
    if (!query.Bind(1, cardId).Step()) return std::nullopt;
    return ReadCard(query);
}

std::optional<StoredCard> SqliteCardStore::SetClosed(const std::string& cardId, bool closed) {
    std::lock_guard lock(mutex_);
    // An unknown identifier updates no row, and Find then returns nothing, so no separate check is
    // needed.
    SqliteStatement(db_, "UPDATE cards SET closed = ? WHERE id = ?")
        .BindInt(1, closed ? 1 : 0)
        .Bind(2, cardId)
        .Run();
    return Find(cardId);
}

std::optional<StoredCard> SqliteCardStore::Move(const std::string& cardId, const std::string& from,
                                                const std::string& to) {
    std::lock_guard lock(mutex_);
    const auto card = Find(cardId);
    // The caller names the list it believes the card is in. If two callers move the same card out
    // of one list, the second finds it elsewhere and gets nothing.
    if (!card || card->closed || card->idList != from) return std::nullopt;
    // The card goes to the top of its new list. A target that is not a known list breaks the
    // foreign key, and Run throws.
    SqliteStatement(db_, "UPDATE cards SET list_id = ?, pos = ? WHERE id = ?")
        .Bind(1, to)
        .Bind(2, TopPosition(to, true))
        .Bind(3, cardId)
        .Run();
    return Find(cardId);
}

// The returned number says that something changed, not how often: a commit on db_ is counted by
// the hook and again when versionDb_ notices it. The first call looks at the file and counts as a
// change, as fileVersion_ starts at -1.
long long SqliteCardStore::DataVersion() {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFileCheckInterval = std::chrono::milliseconds(1);
    // The quick path reads two atomics and takes no lock, so frequent callers do not queue up.
    if (Clock::now().time_since_epoch().count() < nextFileCheck_) return changes_;
    std::lock_guard lock(versionMutex_);
    // Another reader may have looked while this one waited.
    if (Clock::now().time_since_epoch().count() < nextFileCheck_) return changes_;
    SqliteStatement query(versionDb_, "PRAGMA data_version");
    query.Step();
    if (const auto version = static_cast<long long>(query.Real(0)); version != fileVersion_) {
        fileVersion_ = version;
        ++changes_;
    }
    // Set after changes_ was raised, so a reader that sees the new time and takes the quick path
    // also sees the new count.
    nextFileCheck_ = (Clock::now() + kFileCheckInterval).time_since_epoch().count();
    return changes_;
}

std::optional<StoredCard> SqliteCardStore::Card(const std::string& cardId) {
    std::lock_guard lock(mutex_);
    return Find(cardId);
}

std::vector<Attachment> SqliteCardStore::Attachments(const std::string& cardId) {
    std::lock_guard lock(mutex_);
    SqliteStatement query(
        db_, "SELECT file_name, mime_type, bytes FROM attachments WHERE card_id = ? ORDER BY id");
    query.Bind(1, cardId);
    std::vector<Attachment> attachments;
    // The blob is read through the text getter, which takes its length from SQLite, so zero bytes
    // inside it are kept.
    while (query.Step())
        attachments.push_back({query.Text(0), query.Text(1), query.Text(2)});
    return attachments;
}

}  // namespace glissade::cards
