/*
 * Serves preferences from an in-memory cache and sends each change on to a record storage. The
 * constructor decodes the stored records into the cache; after that, reads touch only the cache
 * and the storage is only written. A setter updates the cache first, then Save() encodes what the
 * cache now holds and puts it under the same key.
 */
#include "platform/prefs/record_preference_store.h"

#include "platform/core/log.h"
#include "platform/prefs/preference_record.h"

namespace engine {

RecordPreferenceStore::RecordPreferenceStore(const std::string& name, const Records& records,
                                             std::unique_ptr<PreferenceRecordStorage> storage)
    : storage_(std::move(storage)) {
    int unreadable = 0;
    for (const auto& [key, record] : records) {
        const auto value = DecodePreferenceRecord(record);
        if (!value) {
            ++unreadable;
            continue;
        }
        // Fills the cache directly, not through this class's own setters, which would write each
        // loaded record straight back to the storage.
        std::visit(
            // The key by an init-capture: not every compiler captures a structured binding.
            [this, &recordKey = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) cache_.SetInt(recordKey, v);
                if constexpr (std::is_same_v<T, float>) cache_.SetFloat(recordKey, v);
                if constexpr (std::is_same_v<T, std::string>) cache_.SetString(recordKey, v);
            },
            *value);
    }
    if (unreadable > 0) {
        LogWarning("preference store: " + name + " has " + std::to_string(unreadable) +
                   " values of an unknown type; they read as missing");
    }
}

void RecordPreferenceStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    Save(key);
}

void RecordPreferenceStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    Save(key);
}

void RecordPreferenceStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    Save(key);
}

int RecordPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return cache_.GetInt(key, defaultValue);
}

float RecordPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

std::string RecordPreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

bool RecordPreferenceStore::HasKey(std::string_view key) const {
    return cache_.HasKey(key);
}

void RecordPreferenceStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    // Sent even when the cache lacks the key: a record that could not be decoded is absent there
    // but still in the storage.
    storage_->Remove(key);
}

void RecordPreferenceStore::DeleteAll() {
    cache_.DeleteAll();
    storage_->Clear();
}

void RecordPreferenceStore::Save(std::string_view key) {
    // The key must be in the cache by now: value() gives null for a missing one, so the setters
    // fill the cache before calling this.
    storage_->Put(key, EncodePreferenceRecord(*cache_.value(key)));
}

}  // namespace engine
