#pragma once

#include "common/direction.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace glissade {

// The way the cube dissolves on screen after its last move: the way it was going.
engine::vec2 DissolveDirection(Direction lastMovement);

// The cube's dissolve lives in the material of its second renderer (its body; the first is
// its shadow). A cube without one is left as it is.
void SetDissolveDirection(engine::GameObject& cube, engine::vec2 direction);
void SetDissolveAmount(engine::GameObject& cube, float amount);

// One frame's step of the dissolve: the amount closes in on 1 by the frame's share of the
// remaining way.
float NextDissolveAmount(float amount, float frameSeconds);

}  // namespace glissade
