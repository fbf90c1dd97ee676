#pragma once

#include <vector>

#include "art/scriptable_color_palette.h"

namespace glissade {

// The palettes offered by the palette buttons, in button order; "Standard" comes first.
const std::vector<ScriptableColorPalette>& PresetPalettes();

}  // namespace glissade
