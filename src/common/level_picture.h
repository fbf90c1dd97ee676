#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/level_code.h"

namespace glissade {

// The level code of a board drawn in the level tool's letters (each kind's letters in
// kBlockKinds), one string per row from the top. Rows and columns the picture leaves out are
// empty. Nothing when the picture is larger than the board or uses another letter.
std::optional<std::string> LevelCodeFromPicture(const std::vector<std::string_view>& rows);

// The board in the same letters: 17 lines of 12, each ending in a line break.
std::string PictureOfBoard(const LevelBoard& board);

}  // namespace glissade
