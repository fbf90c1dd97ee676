#pragma once

#include "platform/core/game_object.h"

namespace glissade {

struct BuiltinLevel;

// What a built-in level offers beyond the plain game: the swipe count against the par, the
// undo and hint buttons with the hint's offer, arrow and message, and the stars on the
// victory panel. Built after the level's surroundings.
void AddLevelAids(const BuiltinLevel& level, engine::GameObject& victoryPanel);

}  // namespace glissade
