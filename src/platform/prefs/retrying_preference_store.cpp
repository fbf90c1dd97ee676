/*
 * Works on memory until a retry gets the file open, then copies the memory into it. From then on
 * the calls go to the opened store. The batch depth counted here keeps the current store from
 * changing between a begin and its end, so both reach the same one.
 */
#include "platform/prefs/retrying_preference_store.h"

#include <utility>
#include <variant>

namespace engine {

RetryingPreferenceStore::RetryingPreferenceStore(MemoryPreferenceStore saved, Opener open)
    : memory_(std::move(saved)), open_(std::move(open)) {}

void RetryingPreferenceStore::BeginBatch() {
    ++batchDepth_;
    Current().BeginBatch();
}

void RetryingPreferenceStore::EndBatch() {
    --batchDepth_;
    Current().EndBatch();
}

void RetryingPreferenceStore::RetryUnsaved() {
    if (file_) {
        file_->RetryUnsaved();
        return;
    }
    // A batch begun on the memory must end there.
    if (batchDepth_ > 0) return;
    std::unique_ptr<PreferenceStore> opened = open_();
    if (!opened) return;
    {
        const PreferenceBatch everything(*opened);
        // Keys deleted from memory may still be in the file; without this they would come back.
        opened->DeleteAll();
        for (const auto& [key, value] : memory_.values()) {
            std::visit(
                [&, &key = key](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, int>) opened->SetInt(key, v);
                    if constexpr (std::is_same_v<V, float>) opened->SetFloat(key, v);
                    if constexpr (std::is_same_v<V, std::string>) opened->SetString(key, v);
                },
                value);
        }
    }
    file_ = std::move(opened);
    memory_.DeleteAll();
}

}  // namespace engine
