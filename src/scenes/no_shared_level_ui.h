#pragma once

#include "platform/core/game_object.h"

namespace glissade {

// What a player sees when no level made by another player is ready: none fetched yet, or the
// card service out of reach.

// A message shown for a moment over the parent, hidden until a button finds no level ready.
engine::GameObject& BuildNoSharedLevelMessage(engine::GameObject& parent);

// Whether "RandomSeed" holds a level that can be decoded; a fresh install has none.
bool HasSharedLevelToPlay();

// Over the whole screen, in place of an empty board: the reason and a way back to the menu.
void BuildNoSharedLevelScreen();

}  // namespace glissade
