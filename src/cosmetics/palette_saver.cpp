/*
 * Copies the blocks material's colours into the palette when both are set.
 */
#include "cosmetics/palette_saver.h"

#include "art/palette_materials.h"

namespace glissade {

void PaletteSaver::SaveValues() {
    if (blocks && palette) ReadPalette(*blocks, *palette);
}

}  // namespace glissade
