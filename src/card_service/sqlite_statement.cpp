/*
 * Wraps SQLite's prepare, bind, step and column calls, and throws when preparing or stepping
 * fails. A statement is built, gets its values at positions counted from 1, and is then run to its
 * end or stepped row by row. Columns count from 0 and can be read after a Step that returned true.
 * Failures while stepping go through ThrowStoreError, which sets a full disk apart from other
 * errors.
 */
#include "card_service/sqlite_statement.h"

#include <cerrno>
#include <stdexcept>

#include "card_service/store_errors.h"

namespace glissade::cards {

[[noreturn]] void ThrowStoreError(sqlite3* db, int rc, const std::string& why) {
    const int system = sqlite3_system_errno(db);
    // SQLite names a full disk; a full quota may come as an I/O error with the system's
    // reason.
    const bool outOfRoom = (rc & 0xff) == SQLITE_FULL ||
                           ((rc & 0xff) == SQLITE_IOERR && (system == ENOSPC || system == EDQUOT));
    if (outOfRoom) throw StoreFull("card store: " + why);
    throw std::runtime_error("card store: " + why);
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
    // Compiles the first statement in the text and ignores what follows. On failure SQLite leaves
    // statement_ null, so nothing needs to be finalized.
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("card store: ") + sqlite3_errmsg(db));
    }
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away after this
    // call. A view with a null pointer would be bound as NULL, unlike an empty string.
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
    sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::BindInt(int index, int value) {
    sqlite3_bind_int(statement_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::BindInt64(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

// Once this has returned false, another call would start the statement over.
bool SqliteStatement::Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    ThrowStoreError(db_, rc, sqlite3_errmsg(db_));
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

std::string SqliteStatement::Text(int column) const {
    // The text is fetched before its length, because fetching may convert the value and change its
    // size. NULL becomes an empty string.
    const auto* text = sqlite3_column_text(statement_, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text),
            static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

}  // namespace glissade::cards
