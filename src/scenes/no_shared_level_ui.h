#pragma once

#include "platform/core/game_object.h"

namespace glissade {

// What a player sees when no level made by another player is ready: none fetched yet, or the
// card service out of reach.

// A message shown for a moment in the place of the button, hidden until that button finds no
// level ready.
engine::GameObject& BuildNoSharedLevelMessage(engine::GameObject& button);

// Whether "RandomSeed" holds a level that can be decoded; a fresh install has none.
bool HasSharedLevelToPlay();

// Over the whole screen, in place of an empty board: the reason and a way back to the menu.
void BuildNoSharedLevelScreen();

}  // namespace glissade
