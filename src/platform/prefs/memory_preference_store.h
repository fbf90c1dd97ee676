#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/prefs/preference_store.h"

namespace engine {

// A preference store that lives in memory only: the store of tests, the fallback of the game
// when no file can be used, and the read cache of SqlitePreferenceStore.
// Reads look the key up without allocating; not thread-safe (the game has one thread).
class MemoryPreferenceStore final : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // The value stored under key, or null.
    const Value* value(std::string_view key) const;
    const Values& values() const { return values_; }

private:
    Value& Slot(std::string_view key);

    Values values_;
};

}  // namespace engine
