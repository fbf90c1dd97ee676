#pragma once

#include "platform/input/input_state.h"

namespace engine {

enum class FingerChange { down, moved, up, canceled };

// Applies one finger's change to the frame's touches: a new touch begins, a moving one
// collects its movement since the last frame, a lifted one ends. Platform feeders call it
// for each finger event, in order.
void TrackFinger(InputState& input, int fingerId, vec2 position, FingerChange change);

}  // namespace engine
