#pragma once

#include <filesystem>
#include <memory>

#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_preference_store.h"

namespace engine {

// Opens the game's preference store at file (the game uses <data dir>/prefs.sqlite3), creating
// its folder if needed. Never fails and never wipes a store:
// - a file that is damaged (not a database, failed its check, a schema this game cannot use) is
//   renamed to <file>.corrupt-YYYYMMDD-HHMMSS with its -wal/-shm files, and a fresh store is made
//   at file;
// - a file that can be read but not written (a full disk, a folder that cannot be written) is
//   read: its values are shown, changes are kept in memory, and the file is opened again now
//   and then (RetryUnsaved()) until it takes them;
// - when no file can be used (the folder cannot be made, the file cannot be opened, or the
//   damaged one cannot be moved), the store lives in memory and nothing is saved.
// - while another copy of the game has the store open (it holds <file>.lock), the saved values
//   are read and kept in memory: this copy shows them, and its changes are not saved.
// Each of these cases writes exactly one line to the debug log; a plain open writes none.
// The store holds <file>.lock for as long as it is open.
struct OpenedPreferenceStore {
    std::unique_ptr<PreferenceStore> store;
    bool heldByAnotherCopy = false;  // the store only reads the file: changes will not be kept
};
OpenedPreferenceStore OpenSharedPreferenceStore(const std::filesystem::path& file,
                                                const SqliteStoreOptions& options = {});

// OpenSharedPreferenceStore() for a caller that need not tell the player.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file,
                                                     const SqliteStoreOptions& options = {});

}  // namespace engine
