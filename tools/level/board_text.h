#pragma once

#include <string>

#include "board_snapshot.h"

namespace glissade {

// The board as 17 lines of 12 characters, top row first, as the player sees it.
std::string BoardText(const BoardSnapshot& board);

}  // namespace glissade
