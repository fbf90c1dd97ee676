#pragma once

#include <vector>

#include "cosmetics/custom_color.h"

namespace glissade {

// The picker's 165 colours in grid order: three greys ("Grey-0".."Grey-2", 5 coins), then for
// each hue 0, 20, .., 340 three light tints and six shades ("<hue>-0".."<hue>-8", 20 coins).
std::vector<CustomColor> GeneratedColors();

}  // namespace glissade
