/*
 * Checks a level code without touching a board and describes the first problem found, or returns
 * nothing for a code that passes. A code holds one kind digit per slot, followed by one rotation
 * digit per slot.
 */
#include "board/level_code.h"

#include "common/block_kind.h"

namespace glissade {

std::string NotADigit(int position, char c) {
    return "character " + std::to_string(position) + " is '" + std::string(1, c) +
           "', not a decimal digit";
}

std::optional<std::string> FindLevelCodeProblem(std::string_view code) {
    // The length comes first because the loop below indexes the code without further range checks.
    if (code.size() != static_cast<std::size_t>(kLevelCodeLength)) {
        return "a level code has " + std::to_string(kLevelCodeLength) + " digits, this one has " +
               std::to_string(code.size()) + " characters";
    }
    // Slot by slot, rotation digit first: the order in which the decoder reads them.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Slot 3, for example, has its kind at position 3 and its rotation at kSlotCount + 3.
        const int rotationAt = kSlotCount + slot;
        for (int position : {rotationAt, slot}) {
            if (!IsDecimalDigit(code[position])) return NotADigit(position, code[position]);
        }
        // The digit check has already passed, so subtracting '0' gives a value from 0 to 9.
        if (code[slot] - '0' >= kBlockKindCount) {
            return "character " + std::to_string(slot) + " is '" + std::string(1, code[slot]) +
                   "', an unknown block kind for slot " + std::to_string(slot);
        }
    }
    return std::nullopt;
}

}  // namespace glissade
