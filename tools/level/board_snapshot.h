#pragma once

#include <string_view>

#include "common/level_code.h"

namespace glissade {

// Decodes a level code through the game's own board (a headless board scene), so that its
// board rules apply, and reads back what every slot holds.
LevelBoard DecodeBoard(std::string_view code);

}  // namespace glissade
