#pragma once

#include <vector>

#include "common/block_kind.h"
#include "common/level_code.h"

namespace glissade {

// Stoppers, direction changes and passes: the blocks beyond walls.
bool IsSpecialBlock(BlockKind kind);
int SpecialBlockCount(const LevelBoard& board);
// The slots holding blocks a level can do without: walls and the special blocks.
std::vector<int> RemovableSlots(const LevelBoard& board);

}  // namespace glissade
