/*
 * Connects a scene's slots to the static slot events or empties those events for all their
 * subscribers at once. ClearAll is not among the events emptied.
 */
#include "board/generator.h"

#include "board/ground_slot.h"
#include "board/slot_callbacks.h"

namespace glissade {

void Generator::RegisterEvents() {
    for (const auto& slotObject : slots) {
        if (auto* object = slotObject.get()) {
            // References that are null and objects without a GroundSlot are passed over.
            if (auto* slot = object->GetComponent<GroundSlot>()) slot->SetEventListener();
        }
    }
}

void Generator::ClearEvents() {
    SlotCallbacks::CallSlot.Clear();
    SlotCallbacks::SetSlot.Clear();
    SlotCallbacks::SetSlotWithRotation.Clear();
}

}  // namespace glissade
