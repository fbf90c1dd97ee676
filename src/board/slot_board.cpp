/*
 * Reads a scene's slots into a level board and sets them from one, passing over indexes that have
 * no slot.
 */
#include "board/slot_board.h"

#include "board/ground_slot.h"

namespace glissade {

LevelBoard SlotBoard::Contents() const {
    LevelBoard board;
    for (int index = 0; index < kSlotCount; ++index) {
        if (const GroundSlot* slot = slots[static_cast<std::size_t>(index)].get()) {
            // holdingIndex is a BlockKind as a plain number, the same number Fill hands to the
            // slot.
            board[index] = {static_cast<BlockKind>(slot->holdingIndex), slot->rotation};
        }
    }
    return board;
}

void SlotBoard::Fill(const LevelBoard& board, int count) const {
    // Precondition: count is at most kSlotCount, since index goes straight into the slots array.
    for (int index = 0; index < count; ++index) {
        GroundSlot* slot = slots[static_cast<std::size_t>(index)].get();
        if (!slot) continue;
        const SlotContent& content = board[index];
        const int kind = static_cast<int>(content.kind);
        if (content.rotation != 0) {
            slot->SetSlotWithRotation(index, kind, content.rotation);
        } else {
            slot->SetSlot(index, kind);
        }
    }
}

}  // namespace glissade
