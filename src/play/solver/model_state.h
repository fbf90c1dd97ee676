#pragma once

#include <bit>
#include <cstdint>

#include "play/solver/board_model.h"
#include "play/solver/closed_passes.h"

namespace glissade {

// Everything that changes during a play of a level, for a cube at rest.
struct ModelState {
    int cell = BoardModel::kNone;
    // Bit n: coin n has been taken.
    std::uint8_t coinsTaken = 0;
    ClosedPasses closedPasses;

    int coinsCollected() const { return std::popcount(coinsTaken); }
    bool operator==(const ModelState&) const = default;
};

inline ModelState StartState(const BoardModel& board) {
    return {.cell = board.cubeStart()};
}

}  // namespace glissade
