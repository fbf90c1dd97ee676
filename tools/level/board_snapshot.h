#pragma once

#include <array>
#include <string_view>

#include "common/level_code.h"

namespace glissade {

struct SlotContent {
    int kind = 0;
    int rotation = 0;
};

using BoardSnapshot = std::array<SlotContent, kSlotCount>;

// Decodes a level code through the game's own board (a headless board scene) and reads back
// what every slot holds.
BoardSnapshot DecodeBoard(std::string_view code);

}  // namespace glissade
