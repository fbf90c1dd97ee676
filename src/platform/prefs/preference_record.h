#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/memory_preference_store.h"

namespace engine {

// One stored value as bytes, for stores that keep each key as a record of its own (the browser
// store keeps them in IndexedDB): a type letter, then the value. 'i' and 'f' are followed by the
// four little-endian bytes of the integer or of the float's bits (so NaN and -0 survive), 's' by
// the string's bytes as they are.
std::string EncodePreferenceRecord(const MemoryPreferenceStore::Value& value);

// The value of a record, or nothing for bytes that are not a record this code writes (damaged,
// or of a later version's type).
std::optional<MemoryPreferenceStore::Value> DecodePreferenceRecord(std::string_view record);

}  // namespace engine
