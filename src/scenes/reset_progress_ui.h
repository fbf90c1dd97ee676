#pragma once

#include "platform/core/game_object.h"

namespace glissade {

class MenuPlay;

// The question asked before progress is reset, hidden until asked: everything the game
// remembers goes, so the player confirms or backs out. It has an overlay of its own above the
// menu. Returns the hidden question.
engine::GameObject& BuildResetConfirmation(MenuPlay& menu);

// The question asked before the game closes (Escape or a phone's back button on the main
// menu), hidden until asked.
engine::GameObject& BuildQuitConfirmation();

}  // namespace glissade
