#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/prefs/preference_store.h"

namespace engine {

// The preference store of the web build: every key is a record in the page's IndexedDB
// database, read before the game starts (the page does that) and written through on each
// change. Never fails: when the browser gives no IndexedDB (a private window that forbids
// it, storage switched off), the store lives in memory, and one log line says that nothing
// will be kept.
//
// Two tabs of the game share the records. A key that both may change is written by its rule,
// in the same transaction as a read of what is stored, so neither rolls the other back:
enum class RecordMerge {
    latest,  // the later change wins (settings, choices)
    most,    // the greater number stays (progress, best results)
    sum,     // the tab's change is added to what is stored (a wallet, counters)
    least,   // the smaller number stays (best results counted in swipes)
};
using RecordMergeRule = std::function<RecordMerge(std::string_view key)>;
std::unique_ptr<PreferenceStore> OpenBrowserPreferenceStore(RecordMergeRule mergeFor);

}  // namespace engine
