#pragma once

#include <optional>

namespace glissade {

// The four screen directions of a swipe or a move; declared by the cube's class as
// PlayerMovement::directions and used wherever a direction is stored.
enum class Direction { none = 0, up = 1, down = 2, left = 3, right = 4 };

// The letter that names a direction in recorded solutions and test tables: u, d, l or r.
inline std::optional<Direction> DirectionOfLetter(char letter) {
    switch (letter) {
        case 'u':
            return Direction::up;
        case 'd':
            return Direction::down;
        case 'l':
            return Direction::left;
        case 'r':
            return Direction::right;
        default:
            return std::nullopt;
    }
}

}  // namespace glissade
