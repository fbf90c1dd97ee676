#pragma once

#include "platform/core/game_object.h"

namespace glissade {

struct BuiltinLevel;
class SwipeCounter;
class SwipeHistory;

// The swipe count against the par at the top right (no par shown while it is 0), and the undo
// button at the bottom left, its lower edge this high; Backspace and Z undo too.
SwipeCounter& AddSwipeCounter(engine::GameObject& canvas, SwipeHistory& history, int par,
                              float undoBottom);

// What a built-in level offers beyond the plain game: the swipe count against the par, the
// undo and hint buttons with the hint's offer, arrow and message, and the stars on the
// victory panel. Built after the level's surroundings.
void AddLevelAids(const BuiltinLevel& level, engine::GameObject& victoryPanel);

}  // namespace glissade
