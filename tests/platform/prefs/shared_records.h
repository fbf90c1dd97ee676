#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/record_preference_store.h"

namespace engine::testing {

// Records kept in memory the way the browser keeps them in IndexedDB: every store opened on it
// reads what is there and writes through to the same records, as the tabs of one site do.
class SharedRecords {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    std::unique_ptr<RecordPreferenceStore> Open() const {
        const RecordPreferenceStore::Records contents(records_->begin(), records_->end());
        return std::make_unique<RecordPreferenceStore>("test records", contents,
                                                       std::make_unique<Storage>(records_));
    }
    Map& map() { return *records_; }

private:
    class Storage final : public PreferenceRecordStorage {
    public:
        explicit Storage(std::shared_ptr<Map> records) : records_(std::move(records)) {}
        void Put(std::string_view key, std::string_view record) override {
            (*records_)[std::string(key)] = record;
        }
        void Remove(std::string_view key) override {
            const auto it = records_->find(key);
            if (it != records_->end()) records_->erase(it);
        }
        void Clear() override { records_->clear(); }

    private:
        std::shared_ptr<Map> records_;
    };

    std::shared_ptr<Map> records_ = std::make_shared<Map>();
};

}  // namespace engine::testing
