/*
 * Keeps each preference as a variant in one hash map. Setters go through Slot(), which adds a
 * missing entry; getters go through value(), which never inserts, and return the default when the
 * key is absent or holds another type. The last write decides a key's type.
 */
#include "platform/prefs/memory_preference_store.h"

namespace engine {

MemoryPreferenceStore::Value& MemoryPreferenceStore::Slot(std::string_view key) {
    auto it = values_.find(key);
    // The key is copied into a string only when it is new. The entry starts as int 0 until the
    // caller assigns it.
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    return it->second;
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    Slot(key) = value;
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    Slot(key) = value;
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Value& slot = Slot(key);
    // Reuse the string already there, so rewriting a string key does not reallocate.
    if (auto* text = std::get_if<std::string>(&slot)) {
        text->assign(value);
    } else {
        slot.emplace<std::string>(value);
    }
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = value(key);
    // Types are not converted: after SetFloat("a", 2.0f), GetInt("a", 7) returns 7.
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = value(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
    const Value* v = value(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return value(key) != nullptr;
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
}

const MemoryPreferenceStore::Value* MemoryPreferenceStore::value(std::string_view key) const {
    const auto it = values_.find(key);
    // The pointer holds until the key is erased; a rehash does not move the entries of an
    // unordered_map.
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
