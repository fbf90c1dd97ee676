#pragma once

#include <array>

#include "common/level_code.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace glissade {

class GroundSlot;

// The board of a scene: its slots by index, set with the scene. Storing and loading a level
// code are one pass over them.
class SlotBoard : public engine::Behaviour {
public:
    std::array<engine::Ref<GroundSlot>, kSlotCount> slots;

    // What every slot holds; an index without a slot reads as empty.
    LevelBoard Contents() const;
    // Gives the first `count` slots, in index order, the board's blocks and turns. Throws
    // UnknownBlockKind at the first slot whose kind the block catalogue lacks; the slots
    // before it keep their new blocks.
    void Fill(const LevelBoard& board, int count) const;
};

}  // namespace glissade
