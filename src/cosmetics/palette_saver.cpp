#include "cosmetics/palette_saver.h"

#include "cosmetics/palette_materials.h"

namespace glissade {

void PaletteSaver::SaveValues() {
    if (blocks && palette) ReadPalette(*blocks, *palette);
}

}  // namespace glissade
