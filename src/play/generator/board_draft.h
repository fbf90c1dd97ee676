#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/block_kind.h"
#include "common/level_code.h"

namespace glissade {

// A board being laid out: a block kind and a rotation per slot, written out as a level code.
class BoardDraft {
public:
    struct Slot {
        BlockKind kind = BlockKind::none;
        int rotation = 0;
        bool operator==(const Slot&) const = default;
    };

    BoardDraft() = default;
    // The slots of a code that decodes fully.
    static BoardDraft FromCode(std::string_view code);

    const Slot& at(int slot) const { return slots_[slot]; }
    void Set(int slot, BlockKind kind, int rotation = 0) { slots_[slot] = {kind, rotation}; }
    void Clear(int slot) { slots_[slot] = {}; }
    void Swap(int a, int b) { std::swap(slots_[a], slots_[b]); }

    // The slots holding blocks a level can do without: walls and the special blocks.
    std::vector<int> RemovableSlots() const;
    int CountOf(BlockKind kind) const;
    int SpecialBlockCount() const;

    std::string Code() const;

private:
    std::array<Slot, kSlotCount> slots_{};
};

// Stoppers, direction changes and passes.
bool IsSpecialBlock(BlockKind kind);
// Blocks whose rotation is the way they act.
bool IsFacingBlock(BlockKind kind);

}  // namespace glissade
