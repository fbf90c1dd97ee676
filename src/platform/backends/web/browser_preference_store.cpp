/*
 * Builds the preference store from records the page has already loaded. When the page has a
 * database, the records are copied out of its array into C++ strings, the array is emptied, and a
 * RecordPreferenceStore is made with an IndexedDbRecords that passes puts, removals and clears
 * back to the page. Without one, the reason is logged and a MemoryPreferenceStore is returned
 * instead.
 */
#include "platform/backends/web/browser_preference_store.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/core/log.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/record_preference_store.h"

// The page's side lives in glissade-page.js (glissadePrefs). Keys and records are passed as
// bytes, so any key or value is kept exactly.
// clang-format off
EM_JS(int, glissade_prefs_open, (), { return glissadePrefs.db ? 1 : 0; });
// Returns a string from _malloc that the caller must free.
EM_JS(char*, glissade_prefs_failure, (), {
    const text = glissadePrefs.failure || "no database";
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(int, glissade_prefs_count, (), { return glissadePrefs.records.length; });
// Part 0 of a record is its key and part 1 its value, both byte arrays.
EM_JS(int, glissade_prefs_size, (int index, int part), {
    return glissadePrefs.records[index][part].length;
});
EM_JS(void, glissade_prefs_copy, (int index, int part, char* into), {
    HEAPU8.set(glissadePrefs.records[index][part], into);
});
EM_JS(void, glissade_prefs_forget_loaded, (), { glissadePrefs.records = []; });
// slice copies the bytes out of the module's memory, so the page's arrays stay good after the C++
// strings are gone; a subarray would only be a view.
EM_JS(void, glissade_prefs_put, (const char* key, int keySize, const char* record, int recordSize), {
    glissadePrefs.put(HEAPU8.slice(key, key + keySize), HEAPU8.slice(record, record + recordSize));
});
EM_JS(void, glissade_prefs_remove, (const char* key, int keySize), {
    glissadePrefs.remove(HEAPU8.slice(key, key + keySize));
});
EM_JS(void, glissade_prefs_clear, (), { glissadePrefs.clear(); });
// clang-format on

namespace engine {

namespace {

class IndexedDbRecords final : public PreferenceRecordStorage {
public:
    void Put(std::string_view key, std::string_view record) override {
        glissade_prefs_put(key.data(), static_cast<int>(key.size()), record.data(),
                           static_cast<int>(record.size()));
    }
    void Remove(std::string_view key) override {
        glissade_prefs_remove(key.data(), static_cast<int>(key.size()));
    }
    void Clear() override { glissade_prefs_clear(); }
};

// Sizes the string first, then lets the page fill it, so zero bytes inside a key or record
// survive.
std::string LoadedPart(int index, int part) {
    std::string bytes(static_cast<std::size_t>(glissade_prefs_size(index, part)), '\0');
    if (!bytes.empty()) glissade_prefs_copy(index, part, bytes.data());
    return bytes;
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenBrowserPreferenceStore() {
    if (!glissade_prefs_open()) {
        char* failure = glissade_prefs_failure();
        LogWarning(std::string("preference store: ") + failure +
                   "; saves live only until the page closes");
        // Freed only after the message has been built from it.
        free(failure);
        return std::make_unique<MemoryPreferenceStore>();
    }
    RecordPreferenceStore::Records records;
    const int count = glissade_prefs_count();
    records.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        records.emplace_back(LoadedPart(i, 0), LoadedPart(i, 1));
    // Must follow the loop, which reads the array this empties.
    glissade_prefs_forget_loaded();
    return std::make_unique<RecordPreferenceStore>("the browser's saves", records,
                                                   std::make_unique<IndexedDbRecords>());
}

}  // namespace engine
