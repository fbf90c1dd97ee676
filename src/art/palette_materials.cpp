/*
 * Copies colours between a palette and the numbered colour slots of the shared materials. Both
 * functions must keep the same pairing of slot and field, or a palette read back would come out
 * with its colours swapped.
 */
#include "art/palette_materials.h"

namespace glissade {

// "_Color5" is never used; the ground's two colours are numbered border first.
void PaintMaterials(const ScriptableColorPalette& palette, engine::Material& blocks,
                    engine::Material& player) {
    blocks.SetColor("_Color0", palette.cubeMain);
    blocks.SetColor("_Color1", palette.cubeBorder);
    // The board's material needs the cube's colours too, because coin meshes are painted with
    // slots 2 to 4.
    blocks.SetColor("_Color2", palette.playerMain);
    blocks.SetColor("_Color3", palette.playerBorder);
    blocks.SetColor("_Color4", palette.playerAccent);
    blocks.SetColor("_Color6", palette.groundBorder);
    blocks.SetColor("_Color7", palette.groundMain);
    player.SetColor("_Color2", palette.playerMain);
    player.SetColor("_Color3", palette.playerBorder);
    player.SetColor("_Color4", palette.playerAccent);
}

// Fills in the colours alone; the palette's names and cost keep their values.
void ReadPalette(const engine::Material& blocks, ScriptableColorPalette& palette) {
    palette.cubeMain = blocks.GetColor("_Color0");
    palette.cubeBorder = blocks.GetColor("_Color1");
    palette.playerMain = blocks.GetColor("_Color2");
    palette.playerBorder = blocks.GetColor("_Color3");
    palette.playerAccent = blocks.GetColor("_Color4");
    palette.groundBorder = blocks.GetColor("_Color6");
    palette.groundMain = blocks.GetColor("_Color7");
}

}  // namespace glissade
