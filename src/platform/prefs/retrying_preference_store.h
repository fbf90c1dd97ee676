#pragma once

#include <functional>
#include <memory>

#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/preference_store.h"

namespace engine {

// The store of a game whose file could be read but not written (a full disk, a folder that
// cannot be written): the saved values and every change stay in memory, and the file is opened
// again at each RetryUnsaved(). Once it opens, it is given every value, what was deleted in
// the meantime included, and the store writes through it from then on.
class RetryingPreferenceStore final : public PreferenceStore {
public:
    // Opens the file for writing, or gives nothing while it still cannot be written.
    using Opener = std::function<std::unique_ptr<PreferenceStore>()>;

    RetryingPreferenceStore(MemoryPreferenceStore saved, Opener open);

    void SetInt(std::string_view key, int value) override { Current().SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { Current().SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        Current().SetString(key, value);
    }

    int GetInt(std::string_view key, int defaultValue = 0) const override {
        return Current().GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return Current().GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override {
        return Current().GetString(key, defaultValue);
    }

    bool HasKey(std::string_view key) const override { return Current().HasKey(key); }
    void DeleteKey(std::string_view key) override { Current().DeleteKey(key); }
    void DeleteAll() override { Current().DeleteAll(); }
    void BeginBatch() override;
    void EndBatch() override;

    void RetryUnsaved() override;
    bool savingFails() const override { return !file_ || file_->savingFails(); }

private:
    PreferenceStore& Current() {
        if (file_) return *file_;
        return memory_;
    }
    const PreferenceStore& Current() const {
        if (file_) return *file_;
        return memory_;
    }

    MemoryPreferenceStore memory_;
    Opener open_;
    std::unique_ptr<PreferenceStore> file_;
    int batchDepth_ = 0;
};

}  // namespace engine
