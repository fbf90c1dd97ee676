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
// - when no file can be used (the folder cannot be made, the file cannot be opened, or the
//   damaged one cannot be moved), the store lives in memory and nothing is saved.
// Each of these cases writes exactly one line to the debug log; a plain open writes none.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file,
                                                     const SqliteStoreOptions& options = {});

}  // namespace engine
