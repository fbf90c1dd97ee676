#pragma once

#include "common/direction.h"

namespace glissade {

// The kinds of block a slot can hold; the digit each slot has in a level code.
enum class BlockKind {
    none = 0,
    player = 1,
    goal = 2,
    coin = 3,
    wall = 4,
    stopper = 5,
    directionChange = 6,
    oneTimePass = 7,
    oneDirectionPass = 8,
};

inline constexpr int kBlockKindCount = 9;

// The most coins a board may hold.
inline constexpr int kMaxCoins = 5;

// The direction a block faces after the given quarter turns: left, up, right, down.
inline Direction FacingOfRotation(int rotation) {
    constexpr Direction facings[] = {Direction::left, Direction::up, Direction::right,
                                     Direction::down};
    return facings[((rotation % 4) + 4) % 4];
}

// The block's angle about the vertical axis after the given quarter turns.
inline float AngleOfRotation(int rotation) {
    constexpr float angles[] = {0.0f, 90.0f, 180.0f, -90.0f};
    return angles[((rotation % 4) + 4) % 4];
}

}  // namespace glissade
