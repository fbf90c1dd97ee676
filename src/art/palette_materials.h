#pragma once

#include "art/scriptable_color_palette.h"
#include "platform/render/material.h"

namespace glissade {

// Paints the board's and the cube's shared materials with a palette's colours.
void PaintMaterials(const ScriptableColorPalette& palette, engine::Material& blocks,
                    engine::Material& player);

// Reads the seven palette colours back from the board's material.
void ReadPalette(const engine::Material& blocks, ScriptableColorPalette& palette);

}  // namespace glissade
