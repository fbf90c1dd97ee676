#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/direction.h"
#include "play/solver/board_model.h"
#include "play/solver/model_state.h"
#include "play/solver/slide.h"

namespace glissade {

struct ModelReplay {
    // How the last swipe that ran ended; a cube that never moved rests. A blocked swipe
    // leaves the cube resting.
    SlideEnd end = SlideEnd::rests;
    ModelState state;
};

// Plays the swipes on the model, each to the cube at rest. After a win, a fall or an endless
// slide the cube takes no more swipes, as in the game.
ModelReplay ReplayInModel(const BoardModel& board, std::span<const Direction> swipes);
// The same from a level code; nothing when the code would not decode fully.
std::optional<ModelReplay> ReplayInModel(std::string_view code, std::span<const Direction> swipes);

}  // namespace glissade
