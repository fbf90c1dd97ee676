#pragma once

#include "common/direction.h"
#include "platform/core/math.h"

namespace glissade {

// How far a finger moves on the screen (pixels, y up) to swipe the cube this way; the level tool's
// replays and the tests swipe with it as a player would.
inline engine::vec2 SwipeDrag(Direction direction, float pixels = 60.0f) {
    switch (direction) {
        case Direction::up:
            return {0.0f, pixels};
        case Direction::down:
            return {0.0f, -pixels};
        case Direction::left:
            return {-pixels, 0.0f};
        case Direction::right:
            return {pixels, 0.0f};
        case Direction::none:
            break;
    }
    return engine::vec2(0.0f);
}

}  // namespace glissade
