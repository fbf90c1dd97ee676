#include "platform/prefs/sqlite_preference_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <utility>

#include "platform/core/log.h"

namespace engine {

namespace {

// Version 1: one row per key; type is 'int', 'float' or 'string' and value holds an INTEGER, a
// REAL (NULL for a NaN, which SQLite cannot store) or TEXT. A row of another type (a later
// version's) reads as missing, so types can be added without a new schema version.
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type TEXT NOT NULL,"
    "  value"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;"  // kSchemaVersion
    "COMMIT;";

constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

using OpenFailure = SqlitePreferenceStore::OpenFailure;

// Corruption is a property of the file; every other error (locked, no permission, I/O) may
// pass, so only corruption lets the caller move the file aside.
OpenFailure Classify(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? OpenFailure::Damaged
                                                                 : OpenFailure::Unavailable;
}

// Runs a statement to its end; first receives column 0 of the first row, as text.
int QueryFirst(sqlite3* db, const char* sql, std::string& first) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    first.clear();
    bool gotRow = false;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (gotRow) continue;
        gotRow = true;
        const auto* text = sqlite3_column_text(statement, 0);
        if (text) {
            first.assign(reinterpret_cast<const char*>(text),
                         static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Binds text that stays alive until the statement has run (SQLITE_STATIC).
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return SQLITE_TOOBIG;
    }
    // An empty view may have no data; a null pointer would bind NULL instead of ''.
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// A file that does not start as every SQLite database does. Found before SQLite opens it, so that
// SQLite does not act on side files (say, roll back a "-journal") beside something that is not
// a database at all.
bool IsForeignFile(const std::filesystem::path& file) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its '\0', 16 bytes
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size == 0) return false;  // an empty file is told apart by IsEmptyFile
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;            // unreadable: SQLite says why
    char header[sizeof kMagic] = {};  // a shorter file reads as zeros past its end, as in SQLite
    in.read(header, sizeof header);
    return !std::equal(header, header + sizeof header, kMagic);
}

// The store writes its schema as soon as it makes its file, so an empty file is one whose
// contents were lost (a file system that did not keep them, a copy cut short): SQLite would
// take it for a fresh database, and the player's progress would vanish without a word.
bool IsEmptyFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    const auto size = std::filesystem::file_size(file, ec);
    return !ec && size == 0;
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// The file as an SQLite URI that reads it as it stands, without the shared-memory file a
// write-ahead log needs: for a folder that cannot be written, or a disk too full to make it.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr std::string_view kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& file,
                                                              const SqliteStoreOptions& options) {
    OpenResult result = OpenAs(file, file.string(), options);
    if (result.store || !options.readOnly || result.failure != OpenFailure::Unavailable)
        return result;
    OpenResult asItStands = OpenAs(file, ImmutableUri(file), options);
    return asItStands.store ? std::move(asItStands) : std::move(result);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::OpenAs(const std::filesystem::path& file,
                                                                const std::string& name,
                                                                const SqliteStoreOptions& options) {
    OpenResult result;
    if (IsForeignFile(file) || IsEmptyFile(file)) {
        result.failure = OpenFailure::Damaged;
        result.reason = IsEmptyFile(file) ? "file is empty" : "file is not a database";
        return result;
    }
    sqlite3* db = nullptr;
    const int access =
        options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int flags = name == file.string() ? access : access | SQLITE_OPEN_URI;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    // The store owns the connection from here on, so every way out closes it.
    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(file, db, options.readOnly));
    if (rc != SQLITE_OK) {
        result.failure = Classify(rc);
        result.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return result;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(options.busyTimeout.count()));
    // Closing a connection checkpoints its write-ahead log into the database and deletes the
    // log; a file found damaged must be left as it is, so that waits until the file is known good.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!store->Initialize(result.failure, result.reason)) return result;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db, static_cast<int>(options.writeWait.count()));
    result.store = std::move(store);
    return result;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, sqlite3* db, bool readOnly)
    : path_(std::move(file)), db_(db), readOnly_(readOnly) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (upsert_ && hasUnsavedChanges() && !SaveUnsaved()) {
        LogError("preference store: closing " + path_.string() +
                 " with changes that could not be saved; they are lost");
    }
    for (sqlite3_stmt* statement :
         {upsert_, delete_, deleteAll_, begin_, commit_, rollback_, selectAll_}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db_);
}

bool SqlitePreferenceStore::Initialize(OpenFailure& failure, std::string& reason) {
    const auto fail = [&](int rc) {
        failure = Classify(rc);
        reason = sqlite3_errmsg(db_);
        return false;
    };
    const auto damaged = [&](std::string why) {
        failure = OpenFailure::Damaged;
        reason = std::move(why);
        return false;
    };

    // Check before anything writes: a file found damaged must be left as it was.
    std::string answer;
    if (int rc = QueryFirst(db_, "PRAGMA quick_check", answer); rc != SQLITE_OK) return fail(rc);
    if (answer != "ok") return damaged("failed its integrity check: " + answer);

    if (int rc = QueryFirst(db_, "SELECT count(*) FROM sqlite_master", answer); rc != SQLITE_OK) {
        return fail(rc);
    }
    const bool empty = answer == "0";
    if (!empty) {
        if (int rc = QueryFirst(db_, "PRAGMA user_version", answer); rc != SQLITE_OK) {
            return fail(rc);
        }
        if (answer != std::to_string(kSchemaVersion)) {
            return damaged("unknown schema, version " + answer + " (this game reads version " +
                           std::to_string(kSchemaVersion) + ")");
        }
        if (!PrepareStatements(failure, reason)) return false;
    }
    if (readOnly_) {
        if (empty) return true;  // no table yet: nothing was saved
        if (int rc = LoadValues(); rc != SQLITE_OK) return fail(rc);
        return true;
    }

    // The first changes to the file: it is known to be usable now.
    if (int rc = QueryFirst(db_, "PRAGMA journal_mode = WAL", answer); rc != SQLITE_OK) {
        return fail(rc);
    }
    if (answer != "wal") {
        LogWarning("preference store: " + path_.string() + " cannot use WAL journaling here (" +
                   answer + " instead); every write is still committed before it returns");
    }
    if (int rc = QueryFirst(db_, "PRAGMA synchronous = NORMAL", answer); rc != SQLITE_OK) {
        return fail(rc);
    }

    if (empty) {
        if (int rc = sqlite3_exec(db_, kCreateSchema, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
            fail(rc);
            if (!sqlite3_get_autocommit(db_)) {
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            return false;
        }
        if (!PrepareStatements(failure, reason)) return false;
    }
    if (int rc = LoadValues(); rc != SQLITE_OK) return fail(rc);
    return true;
}

bool SqlitePreferenceStore::PrepareStatements(OpenFailure& failure, std::string& reason) {
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {"INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &upsert_},
        {"DELETE FROM prefs WHERE key = ?1", &delete_},
        {"DELETE FROM prefs", &deleteAll_},
        {"BEGIN IMMEDIATE", &begin_},
        {"COMMIT", &commit_},
        {"ROLLBACK", &rollback_},
        {"SELECT key, type, value FROM prefs", &selectAll_},
    };
    for (const auto& [sql, statement] : statements) {
        const int rc =
            sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc == SQLITE_OK) continue;
        // A missing table or column: a schema of this version that is not this game's.
        failure = rc == SQLITE_ERROR ? OpenFailure::Damaged : Classify(rc);
        reason = (rc == SQLITE_ERROR ? "its schema cannot be used: " : "") +
                 std::string(sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

int SqlitePreferenceStore::LoadValues() {
    int unreadable = 0;
    int rc;
    while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
        if (!LoadRow(selectAll_)) ++unreadable;  // left in the file; a write to its key replaces it
    }
    if (rc != SQLITE_DONE) return rc;  // the statement is reset when the store closes
    sqlite3_reset(selectAll_);
    if (unreadable > 0) {
        LogWarning("preference store: " + path_.string() + " has " + std::to_string(unreadable) +
                   " values of an unknown type; they read as missing");
    }
    return SQLITE_OK;
}

bool SqlitePreferenceStore::LoadRow(sqlite3_stmt* row) {
    const std::string_view key = ColumnText(row, 0);
    const std::string_view type = ColumnText(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == kInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return false;
        }
        cache_.SetInt(key, static_cast<int>(value));
    } else if (type == kFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        cache_.SetFloat(key, static_cast<float>(sqlite3_column_double(row, 2)));
    } else if (type == kFloat && storage == SQLITE_NULL) {
        cache_.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
    } else if (type == kString && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
        cache_.SetString(key, ColumnText(row, 2));
    } else {
        return false;
    }
    return true;
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    Save(key);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    Save(key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    Save(key);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return cache_.GetInt(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return cache_.HasKey(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    Save(key);
}

void SqlitePreferenceStore::DeleteAll() {
    cache_.DeleteAll();
    unsavedKeys_.clear();
    wipePending_ = true;
    if (batchDepth_ == 0) SaveUnsaved();
}

void SqlitePreferenceStore::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (hasUnsavedChanges()) SaveUnsaved();
}

void SqlitePreferenceStore::RetryUnsaved() {
    if (batchDepth_ == 0 && !readOnly_ && upsert_ && hasUnsavedChanges()) SaveUnsaved();
}

void SqlitePreferenceStore::Save(std::string_view key) {
    if (batchDepth_ > 0) {
        unsavedKeys_.emplace(key);
        return;
    }
    if (hasUnsavedChanges()) {
        // Earlier changes are still waiting: write them together with this one.
        if (unsavedKeys_.find(key) == unsavedKeys_.end()) unsavedKeys_.emplace(key);
        SaveUnsaved();
        return;
    }
    if (WriteKey(key) == SQLITE_OK) return;
    const std::string error = sqlite3_errmsg(db_);
    unsavedKeys_.emplace(key);
    ReportFailure(
        cache_.HasKey(key) ? "save " + Quoted(key) + " to" : "delete " + Quoted(key) + " from",
        error);
}

bool SqlitePreferenceStore::SaveUnsaved() {
    int rc = Run(begin_);
    if (wipePending_) {
        // Everything in the file goes; what was set since the wipe is in the cache.
        if (rc == SQLITE_OK) rc = Run(deleteAll_);
        for (const auto& entry : cache_.values()) {
            if (rc != SQLITE_OK) break;
            rc = WriteKey(entry.first);
        }
    } else {
        for (const std::string& key : unsavedKeys_) {
            if (rc != SQLITE_OK) break;
            rc = WriteKey(key);
        }
    }
    if (rc == SQLITE_OK) rc = Run(commit_);
    if (rc != SQLITE_OK) {
        const std::string error = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) Run(rollback_);
        ReportFailure(wipePending_ ? std::string("delete every key from")
                                   : "save " + std::to_string(unsavedKeys_.size()) + " changes to",
                      error);
        return false;
    }
    unsavedKeys_.clear();
    wipePending_ = false;
    ReportSuccess();
    return true;
}

int SqlitePreferenceStore::WriteKey(std::string_view key) {
    const MemoryPreferenceStore::Value* value = cache_.value(key);
    sqlite3_stmt* statement = value ? upsert_ : delete_;
    int rc = BindText(statement, 1, key);
    if (value && rc == SQLITE_OK) {
        if (const int* i = std::get_if<int>(value)) {
            rc = BindText(statement, 2, kInt);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 3, *i);
        } else if (const float* f = std::get_if<float>(value)) {
            rc = BindText(statement, 2, kFloat);
            if (rc == SQLITE_OK) rc = sqlite3_bind_double(statement, 3, *f);
        } else {
            rc = BindText(statement, 2, kString);
            if (rc == SQLITE_OK) rc = BindText(statement, 3, std::get<std::string>(*value));
        }
    }
    if (rc != SQLITE_OK) {
        sqlite3_clear_bindings(statement);
        return rc;
    }
    return Run(statement);
}

int SqlitePreferenceStore::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    // Bound text is borrowed (SQLITE_STATIC): drop it before its owner can go away.
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

void SqlitePreferenceStore::ReportFailure(std::string_view change, std::string_view error) {
    if (failing_) return;  // one line per run of failures, not one per frame
    failing_ = true;
    LogError("preference store: could not " + std::string(change) + " " + path_.string() + " (" +
             std::string(error) + "); the change is kept in memory and saving is tried again");
}

void SqlitePreferenceStore::ReportSuccess() {
    if (!failing_) return;
    failing_ = false;
    LogWarning("preference store: saving to " + path_.string() +
               " works again; the changes kept in memory are saved");
}

}  // namespace engine
