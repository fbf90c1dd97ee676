/*
 * Turns a preference value into a tagged byte record and back. Ints and floats share one five-byte
 * form, written by WordRecord() and read by ReadWord(), with a float passing as its raw bits. A
 * string follows its tag at any length.
 */
#include "platform/prefs/preference_record.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr char kInt = 'i';
constexpr char kFloat = 'f';
constexpr char kString = 's';
constexpr std::size_t kWordRecordSize = 5;

// The fill puts type in all five bytes, then the loop overwrites bytes 1 to 4: int 258 (0x102)
// becomes 'i', 2, 1, 0, 0.
std::string WordRecord(char type, std::uint32_t word) {
    std::string record(kWordRecordSize, type);
    for (std::size_t i = 0; i < 4; ++i)
        record[1 + i] = static_cast<char>((word >> (8 * i)) & 0xffu);
    return record;
}

// Needs five bytes, which the decoder checks first. The cast through unsigned char keeps a byte of
// 0x80 or more from sign-extending into the higher bits.
std::uint32_t ReadWord(std::string_view record) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i)
        word |= static_cast<std::uint32_t>(static_cast<unsigned char>(record[1 + i])) << (8 * i);
    return word;
}

// Not std::bit_cast: the web build's standard library does not have it yet.
std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float BitsFloat(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

std::string EncodePreferenceRecord(const MemoryPreferenceStore::Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        return WordRecord(kInt, static_cast<std::uint32_t>(*i));
    }
    if (const float* f = std::get_if<float>(&value)) {
        return WordRecord(kFloat, FloatBits(*f));
    }
    return kString + std::get<std::string>(value);
}

std::optional<MemoryPreferenceStore::Value> DecodePreferenceRecord(std::string_view record) {
    if (record.empty()) return std::nullopt;
    const char type = record.front();
    // Comes before the size check, since a string has no fixed length; a lone 's' is the empty
    // string.
    if (type == kString) return std::string(record.substr(1));
    if (record.size() != kWordRecordSize) return std::nullopt;
    if (type == kInt) return static_cast<int>(ReadWord(record));
    if (type == kFloat) return BitsFloat(ReadWord(record));
    return std::nullopt;
}

}  // namespace engine
