#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/direction.h"
#include "common/level_code.h"
#include "common/level_picture.h"
#include "play/solver/board_model.h"

namespace glissade::testing {

// A level code drawn in the level tool's letters (see LevelCodeFromPicture); throws when the
// picture is not one.
inline std::string CodeFromPicture(const std::vector<std::string_view>& rows) {
    std::optional<std::string> code = LevelCodeFromPicture(rows);
    if (!code) throw std::invalid_argument("the picture is larger than the board or unknown");
    return *code;
}

inline int SlotAt(int row, int column) {
    return row * kBoardColumns + column;
}

// Swipes by their letters: "rd" is right, then down.
inline std::vector<Direction> Swipes(std::string_view letters) {
    std::vector<Direction> swipes;
    for (char letter : letters)
        swipes.push_back(DirectionOfLetter(letter).value_or(Direction::none));
    return swipes;
}

}  // namespace glissade::testing
