#pragma once

#include "common/direction.h"
#include "play/solver/board_model.h"
#include "play/solver/model_state.h"

namespace glissade {

enum class SlideEnd {
    blocked,  // the neighbouring cell is solid: the cube stays where it is
    rests,    // the cube came to rest
    won,      // the cube entered the open goal
    fell,     // the cube slid off the board; the level restarts
    endless,  // direction changes keep the cube moving for ever
};

struct SlideResult {
    SlideEnd end;
    // The state once the slide is over; the cell is the goal's for a win, the last cell on
    // the board for a fall.
    ModelState state;
};

// One swipe given to a cube at rest.
SlideResult Slide(const BoardModel& board, const ModelState& from, Direction swipe);

}  // namespace glissade
