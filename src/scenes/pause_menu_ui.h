#pragma once

#include "platform/core/game_object.h"

namespace glissade {

// The level screen's pause button and its pause panel "PauseMenu" (hidden), with the controls
// to close the panel, restart, go back to the editor or the menu, switch sound and set volume.
engine::GameObject& BuildPauseMenu();

}  // namespace glissade
