/*
 * Writes boards as level codes and reads them back, putting what stops a reading into words.
 * ReadLevelCode does the decoding: ShapeProblem judges the text as a whole, then SlotProblem
 * checks each slot before it is stored. BoardOfLevelCode and FindLevelCodeProblem each keep one
 * part of that reading. Positions in the messages count from 0, as slots do.
 */
#include "common/level_code.h"

#include <algorithm>

namespace glissade {

namespace {

std::string NotADigit(int position, std::string_view character) {
    return "character " + std::to_string(position) + " is '" + std::string(character) +
           "', not a decimal digit";
}

// Codes come from people and files in UTF-8: lengths and characters are told as a reader
// counts them, not in bytes.
bool ContinuesCharacter(char byte) {
    // UTF-8 continuation bytes have the top bits 10. In "é", bytes C3 A9, C3 starts the character
    // and A9 continues it, so the two count as one.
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
        return NotADigit(position, code.substr(at, end - at));
    }
    return {};
}

// The version a header names ("v" digits ":"), or nothing.
std::optional<std::string_view> HeaderVersion(std::string_view code) {
    if (code.empty() || code.front() != 'v') return std::nullopt;
    const std::size_t colon = code.find(':');
    // A colon at 1 means "v:" with no digits, which all_of below would accept as an empty number.
    if (colon == std::string_view::npos || colon == 1) return std::nullopt;
    const std::string_view number = code.substr(1, colon - 1);
    if (!std::ranges::all_of(number, IsDecimalDigit)) return std::nullopt;
    return number;
}

// The header is looked for first; otherwise a later version's code would be reported as having a
// wrong length or a bad character.
std::optional<std::string> ShapeProblem(std::string_view code) {
    if (const auto version = HeaderVersion(code)) {
        return "this is a version " + std::string(*version) +
               " level code; this game reads only version 1 codes (" +
               std::to_string(kLevelCodeLength) + " digits, no header)";
    }
    const std::size_t characters = CharacterCount(code);
    if (characters != static_cast<std::size_t>(kLevelCodeLength)) {
        return "a level code has " + std::to_string(kLevelCodeLength) + " digits, this one has " +
               std::to_string(characters) + " characters";
    }
    // With 408 characters but more bytes, some character takes several bytes, so the search is
    // sure to find one.
    if (code.size() != characters) return FirstWideCharacterProblem(code);
    return std::nullopt;
}

// The problem of one slot's two digits, or nothing.
std::optional<std::string> SlotProblem(std::string_view code, int slot) {
    // The rotation comes before the kind: slot 3 checks character 207, then character 3. If both
    // are bad, the message names the rotation.
    for (int position : {kSlotCount + slot, slot}) {
        const char c = code[position];
        if (!IsDecimalDigit(c)) return NotADigit(position, std::string_view(&c, 1));
    }
    // A rotation may be any digit, but kinds end at 8, so a 9 here is refused.
    if (!IsBlockKindDigit(code[slot] - '0')) {
        return "character " + std::to_string(slot) + " is '" + std::string(1, code[slot]) +
               "', an unknown block kind for slot " + std::to_string(slot);
    }
    return std::nullopt;
}

}  // namespace

bool LevelBoard::Holds(BlockKind kind) const {
    return std::ranges::any_of(slots_, [kind](const SlotContent& s) { return s.kind == kind; });
}

int LevelBoard::Count(BlockKind kind) const {
    return static_cast<int>(
        std::ranges::count_if(slots_, [kind](const SlotContent& s) { return s.kind == kind; }));
}

std::string LevelBoard::LevelCode() const {
    std::string code(kLevelCodeLength, '0');
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SlotContent& content = slots_[slot];
        code[slot] = static_cast<char>('0' + static_cast<int>(content.kind));
        // A rotation must be 0..9 to fit its one character; 4..9 are written unwrapped, so a
        // decoded code comes back unchanged.
        code[kSlotCount + slot] = static_cast<char>('0' + content.rotation);
    }
    return code;
}

LevelCodeReading ReadLevelCode(std::string_view code) {
    LevelCodeReading reading;
    reading.problem = ShapeProblem(code);
    // A code of the right size in bytes is read up to its first bad character, as a board
    // is filled; any other shape reads nothing.
    if (code.size() != static_cast<std::size_t>(kLevelCodeLength)) return reading;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (auto problem = SlotProblem(code, slot)) {
            // A shape problem outranks a slot's. 408 bytes holding one two-byte character are 407
            // characters: the length is reported, yet the slots before the bad character are still
            // read.
            if (!reading.problem) reading.problem = std::move(problem);
            return reading;
        }
        // SlotProblem has passed both characters, so the cast gives a kind that has a row in
        // kBlockKinds.
        reading.board[slot] = {static_cast<BlockKind>(code[slot] - '0'),
                               code[kSlotCount + slot] - '0'};
        reading.slotsRead = slot + 1;
    }
    return reading;
}

std::optional<LevelBoard> BoardOfLevelCode(std::string_view code) {
    LevelCodeReading reading = ReadLevelCode(code);
    // A partly filled board is dropped here; callers that want it use ReadLevelCode.
    if (reading.problem) return std::nullopt;
    return reading.board;
}

std::optional<std::string> FindLevelCodeProblem(std::string_view code) {
    return ReadLevelCode(code).problem;
}

bool HasVersionHeader(std::string_view code) {
    return HeaderVersion(code).has_value();
}

}  // namespace glissade
