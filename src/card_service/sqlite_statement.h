#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace glissade::cards {

// Throws the failure `rc` of the database: StoreFull when it is out of room.
[[noreturn]] void ThrowStoreError(sqlite3* db, int rc, const std::string& why);

// One prepared statement with its parameters bound by position; values never become SQL.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement() { sqlite3_finalize(statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& BindBlob(int index, std::string_view bytes);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& BindInt(int index, int value);
    SqliteStatement& BindInt64(int index, std::int64_t value);
    // True while a row is available.
    bool Step();
    // Runs to the end; throws when the statement fails.
    void Run();

    std::string Text(int column) const;
    double Real(int column) const { return sqlite3_column_double(statement_, column); }
    int Int(int column) const { return sqlite3_column_int(statement_, column); }
    std::int64_t Int64(int column) const { return sqlite3_column_int64(statement_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace glissade::cards
