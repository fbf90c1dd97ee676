#pragma once

#include <array>
#include <cstdint>

#include "common/direction.h"
#include "common/level_code.h"

namespace glissade {

class BoardModel;

// Where a slide goes from a cell in a direction up to the next cell whose effect depends on
// the play state: a coin, the goal or a one-time pass. Between them the slide is fixed by the
// board, so it is worked out once per board instead of once per searched state.
struct Jump {
    enum class End : std::uint8_t {
        rests,    // the cube comes to rest on cell
        fell,     // the cube slides off the board from cell
        endless,  // direction changes keep the cube moving for ever
        reaches,  // the cube is about to enter cell from before, moving
    };
    End end = End::rests;
    std::int16_t cell = 0;
    std::int16_t before = 0;
    Direction moving = Direction::none;
};

// Jumps by slot and direction (none unused), for a cube on the slot moving that way.
using JumpTable = std::array<std::array<Jump, 5>, kSlotCount>;

JumpTable ComputeJumps(const BoardModel& board);

}  // namespace glissade
