#pragma once

#include "art/scriptable_color_palette.h"

namespace glissade {

// The free palette every player owns.
const ScriptableColorPalette& StandardPalette();

// The palette the game is drawn with: one object for the run, starting as the standard palette.
// The palette buttons and the colour editor write into it and then have it applied.
ScriptableColorPalette& CurrentPalette();

}  // namespace glissade
