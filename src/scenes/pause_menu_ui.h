#pragma once

#include "platform/core/game_object.h"

namespace glissade {

// The level screen's pause button and its pause panel "PauseMenu" (hidden), with the controls
// to close the panel, restart, go back to the menu (and, in the test play, to the editor),
// switch sound and set volume. Escape opens and closes the panel; neither opens it while the
// given victory panel shows.
engine::GameObject& BuildPauseMenu(engine::GameObject& victoryPanel);

}  // namespace glissade
