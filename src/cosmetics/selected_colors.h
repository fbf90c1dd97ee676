#pragma once

#include "art/scriptable_color_palette.h"

namespace glissade {

// The fallback for stored colours that cannot be read: grey blocks and ground with black
// borders, and a white cube with a black border.
void SetDefaultColors(ScriptableColorPalette& palette);

// The colours a fresh install starts with: those of the standard palette.
void SetStandardColors(ScriptableColorPalette& palette);

// Stores the palette's seven colours under "SelectedColors".
void SaveSelectedColors(const ScriptableColorPalette& palette);

// Copies the stored colours into the palette. Without a stored value the palette gets the
// standard colours; with one that cannot be read (the reason goes to the log) the default
// colours, and other saved data is left alone and the next save writes a good value.
void LoadSelectedColors(ScriptableColorPalette& palette);

}  // namespace glissade
