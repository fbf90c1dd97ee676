/*
 * Sorts the blocks of a LevelBoard into special and removable ones, for counting them or listing
 * their slots. Both work from the kind in each slot and leave the board unchanged.
 */
#include "play/generator/board_blocks.h"

#include <algorithm>

namespace glissade {

// Decided by role, not by kind, so a further kind given one of these roles counts as special too.
bool IsSpecialBlock(BlockKind kind) {
    switch (InfoOf(kind).role) {
        case CellRole::stopper:
        case CellRole::directionChange:
        case CellRole::oneTimePass:
        case CellRole::oneWayPass:
            return true;
        default:
            return false;
    }
}

int SpecialBlockCount(const LevelBoard& board) {
    return static_cast<int>(std::ranges::count_if(
        board.slots(), [](const SlotContent& slot) { return IsSpecialBlock(slot.kind); }));
}

std::vector<int> RemovableSlots(const LevelBoard& board) {
    std::vector<int> slots;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const BlockKind kind = board[slot].kind;
        // Slots are listed in ascending order; empty slots are left out.
        if (kind == BlockKind::wall || IsSpecialBlock(kind)) slots.push_back(slot);
    }
    return slots;
}

}  // namespace glissade
