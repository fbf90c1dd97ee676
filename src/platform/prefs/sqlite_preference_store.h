#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/store_lock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteStoreOptions {
    // How long opening the file waits for another connection's lock before it fails.
    std::chrono::milliseconds busyTimeout{1000};
    // How long a write waits for another connection's lock before it counts as failed: writes
    // happen inside a frame, so by default a locked file fails at once and the write is
    // retried later.
    std::chrono::milliseconds writeWait{0};
    // Only reads the saved values (for TakeValues()); nothing is written to the file, not even
    // its journal mode, and a missing file is not made. A file whose folder cannot be written
    // is read as it stands.
    bool readOnly = false;
};

// The preference store kept in one SQLite 3 file, in WAL journal mode with synchronous=NORMAL.
// Every value is cached in memory when the file opens, so reads never touch the file. Each
// write is committed before it returns, a batch's writes in one transaction when the batch
// ends: a process killed right after a write or a batch keeps it.
// A write that fails (disk full, file locked) logs one line and keeps the value in the cache;
// the failed changes are written again with the next change, by RetryUnsaved(), or when the
// store closes.
// Not thread-safe (the game has one thread).
//
// Most code wants OpenPreferenceStore() (open_preference_store.h), which deals with damaged
// files; this class only opens a file it can use as it is.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    enum class OpenFailure {
        None,
        Damaged,      // not a database, failed its check, or a schema this code cannot use
        Unavailable,  // could not be opened or read (no permission, locked, I/O error)
    };
    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;  // null when the file cannot be used
        OpenFailure failure = OpenFailure::None;
        std::string reason;  // why, in a few words, when store is null
    };

    // Opens the store at file, creating the file (not its folder) if it is missing.
    // The file is checked before anything is written to it, so a file reported as damaged is
    // left as it was (short of SQLite's own roll-back of a crashed transaction's journal).
    static OpenResult Open(const std::filesystem::path& file,
                           const SqliteStoreOptions& options = {});

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void BeginBatch() override { ++batchDepth_; }
    void EndBatch() override;
    void RetryUnsaved() override;
    bool savingFails() const override { return failing_; }

    const std::filesystem::path& path() const { return path_; }
    // The values read from the file, for a store that keeps them in memory only; this store is
    // left empty.
    MemoryPreferenceStore TakeValues() { return std::move(cache_); }
    // Keeps lock held for as long as this store is open.
    void Keep(StoreLock lock) { lock_ = std::move(lock); }
    // True while changes made in memory wait to be written: a write failed, or a batch is open.
    bool hasUnsavedChanges() const { return wipePending_ || !unsavedKeys_.empty(); }

private:
    SqlitePreferenceStore(std::filesystem::path file, sqlite3* db, bool readOnly);

    // Open() with the name SQLite is given: the path, or a URI of it.
    static OpenResult OpenAs(const std::filesystem::path& file, const std::string& name,
                             const SqliteStoreOptions& options);

    // The steps of Open() once the connection exists; fills failure and reason on failure.
    bool Initialize(OpenFailure& failure, std::string& reason);
    bool PrepareStatements(OpenFailure& failure, std::string& reason);
    int LoadValues();  // returns an SQLite result code
    bool LoadRow(sqlite3_stmt* row);

    // Writes the cached state of key (its value, or its absence) and reports a failure.
    void Save(std::string_view key);
    // Writes every unsaved change (and what triggered it) in one transaction.
    bool SaveUnsaved();
    // Writes the cached state of one key; returns an SQLite result code.
    int WriteKey(std::string_view key);
    int Run(sqlite3_stmt* statement);
    void ReportFailure(std::string_view key, std::string_view what);
    void ReportSuccess();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;

    bool readOnly_;
    StoreLock lock_;
    MemoryPreferenceStore cache_;
    std::set<std::string, std::less<>> unsavedKeys_;
    bool wipePending_ = false;  // a DeleteAll() that has not reached the file yet
    bool failing_ = false;      // the last write failed and was logged
    int batchDepth_ = 0;        // open batches; their changes wait for the outermost to end
};

}  // namespace engine
