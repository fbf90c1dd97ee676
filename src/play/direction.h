#pragma once

namespace glissade {

// The four screen directions of a swipe or a move; declared by the cube's class as
// PlayerMovement::directions and used wherever a direction is stored.
enum class Direction { none = 0, up = 1, down = 2, left = 3, right = 4 };

}  // namespace glissade
