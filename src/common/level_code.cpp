#include "common/level_code.h"

#include <algorithm>

#include "common/block_kind.h"

namespace glissade {

std::string NotADigit(int position, char c) {
    return "character " + std::to_string(position) + " is '" + std::string(1, c) +
           "', not a decimal digit";
}

namespace {

// Codes come from people and files in UTF-8: lengths and characters are told as a reader
// counts them, not in bytes.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return !ContinuesCharacter(byte); }));
}

// The first character beyond ASCII, whole, with its place counted in characters.
std::string FirstWideCharacterProblem(std::string_view code) {
    int position = 0;
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (static_cast<unsigned char>(code[at]) < 0x80) {
            ++position;
            continue;
        }
        std::size_t end = at + 1;
        while (end < code.size() && ContinuesCharacter(code[end]))
            ++end;
        return "character " + std::to_string(position) + " is '" +
               std::string(code.substr(at, end - at)) + "', not a decimal digit";
    }
    return {};
}

}  // namespace

std::optional<std::string> FindLevelCodeProblem(std::string_view code) {
    const std::size_t characters = CharacterCount(code);
    if (characters != static_cast<std::size_t>(kLevelCodeLength)) {
        return "a level code has " + std::to_string(kLevelCodeLength) + " digits, this one has " +
               std::to_string(characters) + " characters";
    }
    if (code.size() != characters) return FirstWideCharacterProblem(code);
    // Slot by slot, rotation digit first: the order in which the decoder reads them.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int rotationAt = kSlotCount + slot;
        for (int position : {rotationAt, slot}) {
            if (!IsDecimalDigit(code[position])) return NotADigit(position, code[position]);
        }
        if (code[slot] - '0' >= kBlockKindCount) {
            return "character " + std::to_string(slot) + " is '" + std::string(1, code[slot]) +
                   "', an unknown block kind for slot " + std::to_string(slot);
        }
    }
    return std::nullopt;
}

}  // namespace glissade
