#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/preference_store.h"

namespace engine {

// Where a RecordPreferenceStore keeps its records: one record per key (see preference_record.h).
// Each call is one change to write through; the storage may commit it later (the browser's
// IndexedDB commits at the end of the page's current task) but keeps the order of the calls.
class PreferenceRecordStorage {
public:
    virtual ~PreferenceRecordStorage() = default;
    virtual void Put(std::string_view key, std::string_view record) = 0;
    virtual void Remove(std::string_view key) = 0;
    virtual void Clear() = 0;
};

// A preference store that keeps every value in memory and writes each change through to a
// record storage, one record per key. Two instances on the same storage (two browser tabs)
// never damage each other's records: the last write of a key wins.
// A record that cannot be read is left where it is (a write to its key replaces it), reads as
// missing, and is reported in one log line.
class RecordPreferenceStore final : public PreferenceStore {
public:
    using Records = std::vector<std::pair<std::string, std::string>>;

    // name says in the log which storage this is; records are the storage's contents.
    RecordPreferenceStore(const std::string& name, const Records& records,
                          std::unique_ptr<PreferenceRecordStorage> storage);

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    void Save(std::string_view key);

    MemoryPreferenceStore cache_;
    std::unique_ptr<PreferenceRecordStorage> storage_;
};

}  // namespace engine
