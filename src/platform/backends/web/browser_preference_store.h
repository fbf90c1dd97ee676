#pragma once

#include <memory>

#include "platform/prefs/preference_store.h"

namespace engine {

// The preference store of the web build: every key is a record in the page's IndexedDB
// database, read before the game starts (the page does that) and written through on each
// change. Never fails: when the browser gives no IndexedDB (a private window that forbids
// it, storage switched off), the store lives in memory, and one log line says that nothing
// will be kept.
std::unique_ptr<PreferenceStore> OpenBrowserPreferenceStore();

}  // namespace engine
