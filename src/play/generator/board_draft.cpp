/*
 * Converts a board between slots and level code, and counts or lists its blocks. A code holds one
 * digit per slot for the kinds, then one per slot for the rotations, so FromCode and Code have to
 * keep the same layout.
 */
#include "play/generator/board_draft.h"

#include <algorithm>

namespace glissade {

bool IsSpecialBlock(BlockKind kind) {
    return kind == BlockKind::stopper || kind == BlockKind::directionChange ||
           kind == BlockKind::oneTimePass || kind == BlockKind::oneDirectionPass;
}

bool IsFacingBlock(BlockKind kind) {
    return kind == BlockKind::directionChange || kind == BlockKind::oneDirectionPass;
}

BoardDraft BoardDraft::FromCode(std::string_view code) {
    BoardDraft draft;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Slot 3 takes its kind from code[3] and its rotation from code[kSlotCount + 3]. The
        // digits are converted unchecked, so the code must be known to be valid and hold both
        // runs.
        draft.Set(slot, static_cast<BlockKind>(code[slot] - '0'), code[kSlotCount + slot] - '0');
    }
    return draft;
}

std::vector<int> BoardDraft::RemovableSlots() const {
    std::vector<int> slots;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const BlockKind kind = slots_[slot].kind;
        // Walls are named separately because IsSpecialBlock does not include them.
        if (kind == BlockKind::wall || IsSpecialBlock(kind)) slots.push_back(slot);
    }
    return slots;
}

int BoardDraft::CountOf(BlockKind kind) const {
    return static_cast<int>(
        std::ranges::count_if(slots_, [kind](const Slot& s) { return s.kind == kind; }));
}

int BoardDraft::SpecialBlockCount() const {
    return static_cast<int>(
        std::ranges::count_if(slots_, [](const Slot& s) { return IsSpecialBlock(s.kind); }));
}

std::string BoardDraft::Code() const {
    std::string code(kLevelCodeLength, '0');
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Each value has to lie between 0 and 9 to come out as a single digit that FromCode reads
        // back.
        code[slot] = static_cast<char>('0' + static_cast<int>(slots_[slot].kind));
        code[kSlotCount + slot] = static_cast<char>('0' + slots_[slot].rotation);
    }
    return code;
}

}  // namespace glissade
