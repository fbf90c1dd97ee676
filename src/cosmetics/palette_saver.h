#pragma once

#include "art/scriptable_color_palette.h"
#include "platform/core/behaviour.h"
#include "platform/render/material.h"

namespace glissade {

// A tool for making palettes: copies the board material's colours back into a palette.
class PaletteSaver : public engine::Behaviour {
public:
    engine::MaterialPtr blocks;
    engine::MaterialPtr player;
    ScriptableColorPalette* palette = nullptr;

    void SaveValues();
};

}  // namespace glissade
