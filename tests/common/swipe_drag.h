#pragma once

#include "common/direction.h"
#include "platform/core/math.h"

namespace glissade::testing {

// How far a player's finger moves on the screen (pixels, y up) to swipe the cube this way.
inline engine::vec2 SwipeDrag(Direction direction, float pixels = 60.0f) {
    switch (direction) {
        case Direction::up:
            return {0.0f, pixels};
        case Direction::down:
            return {0.0f, -pixels};
        case Direction::left:
            return {-pixels, 0.0f};
        default:
            return {pixels, 0.0f};
    }
}

}  // namespace glissade::testing
