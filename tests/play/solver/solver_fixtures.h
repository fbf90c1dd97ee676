#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/direction.h"
#include "common/level_code.h"
#include "play/solver/board_model.h"

namespace glissade::testing {

// A level code drawn in the level tool's letters, one string per board row from the top:
// . empty, P cube, G goal, o coin, # wall, S stopper, = one-time pass, < ^ > v direction
// changes and L U R D one-direction passes facing left, up, right and down. Rows and columns
// the picture leaves out are empty.
inline std::string CodeFromPicture(const std::vector<std::string_view>& rows) {
    constexpr std::string_view kinds = ".PGo#S=<^>vLURD";
    constexpr int kindOf[] = {0, 1, 2, 3, 4, 5, 7, 6, 6, 6, 6, 8, 8, 8, 8};
    constexpr int rotationOf[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 1, 2, 3};
    std::string code(kLevelCodeLength, '0');
    int row = 0;
    for (std::string_view line : rows) {
        if (row >= kBoardRows || line.size() > kBoardColumns) {
            throw std::invalid_argument("the picture is larger than the board");
        }
        for (std::size_t column = 0; column < line.size(); ++column) {
            const std::size_t letter = kinds.find(line[column]);
            if (letter == std::string_view::npos) {
                throw std::invalid_argument("no block is drawn as " + std::string(1, line[column]));
            }
            const int slot = row * kBoardColumns + static_cast<int>(column);
            code[slot] = static_cast<char>('0' + kindOf[letter]);
            code[kSlotCount + slot] = static_cast<char>('0' + rotationOf[letter]);
        }
        ++row;
    }
    return code;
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
