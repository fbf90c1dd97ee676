/*
 * Collects the scene's ground slots and writes what they hold as a level code.
 */
#include "editor/edited_board.h"

#include "board/ground_slot.h"
#include "common/level_code.h"
#include "platform/host/host.h"

namespace glissade {

namespace {

char Digit(int value) {
    return static_cast<char>('0' + value);
}

}  // namespace

std::vector<GroundSlot*> EditedBoardSlots() {
    std::vector<GroundSlot*> slots;
    for (const auto& object : engine::Host::current().objects()) {
        if (auto* slot = object->GetComponent<GroundSlot>()) slots.push_back(slot);
    }
    return slots;
}

// Kinds fill the first kSlotCount characters and rotations the next: slot 3 holding 2 at rotation
// 1 sets character 3 to '2' and character kSlotCount + 3 to '1'. Slots not listed stay '0'.
std::string EditedBoardCode(const std::vector<GroundSlot*>& slots) {
    std::string code(kLevelCodeLength, '0');
    for (const GroundSlot* slot : slots) {
        if (slot->index < 0 || slot->index >= kSlotCount) continue;
        code[slot->index] = Digit(slot->holdingIndex);
        code[kSlotCount + slot->index] = Digit(slot->rotation);
    }
    return code;
}

}  // namespace glissade
