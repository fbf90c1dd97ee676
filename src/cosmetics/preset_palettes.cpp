/*
 * Holds the table of palettes for sale, built once on first use and then shared by reference. The
 * standard palette is copied in as the first entry, so its colours are defined in one place. The
 * rest differ only in data, and a palette button reads its label, price, colours and ownership key
 * from its entry.
 */
#include "cosmetics/preset_palettes.h"

#include "cosmetics/palettes.h"

namespace glissade {

namespace {

// Each keeps the blocks well apart from the ground in lightness, so the board reads at a
// glance, and gives the cube a colour of its own, which its coins share: never the locked
// goal's red.
std::vector<ScriptableColorPalette> MakePresets() {
    // The name is the preference key that marks a palette as owned, so changing one, say "Ocean
    // Palette", would lock it again for players who bought it; paletteName is just the button's
    // label and can change freely. Position matters too, since buttons follow this order. In each
    // added palette the block border is darker than the block's main colour. Night alone turns the
    // board around, with light blocks on a dark ground and a ground border lighter than the
    // ground.
    return {
        StandardPalette(),
        {.name = "Ocean Palette",
         .paletteName = "Ocean",
         .cost = 25,
         .cubeMain = {0.05f, 0.36f, 0.45f, 1},
         .cubeBorder = {0.02f, 0.22f, 0.29f, 1},
         .playerMain = {1.0f, 0.45f, 0.38f, 1},
         .playerBorder = {0.80f, 0.28f, 0.24f, 1},
         .playerAccent = {1.0f, 0.90f, 0.80f, 1},
         .groundMain = {0.96f, 0.92f, 0.82f, 1},
         .groundBorder = {0.84f, 0.78f, 0.66f, 1}},
        {.name = "Forest Palette",
         .paletteName = "Forest",
         .cost = 25,
         .cubeMain = {0.22f, 0.42f, 0.25f, 1},
         .cubeBorder = {0.13f, 0.28f, 0.15f, 1},
         .playerMain = {0.98f, 0.80f, 0.25f, 1},
         .playerBorder = {0.78f, 0.56f, 0.10f, 1},
         .playerAccent = {1.0f, 0.97f, 0.80f, 1},
         .groundMain = {0.86f, 0.90f, 0.80f, 1},
         .groundBorder = {0.70f, 0.76f, 0.64f, 1}},
        {.name = "Night Palette",
         .paletteName = "Night",
         .cost = 40,
         .cubeMain = {0.62f, 0.58f, 0.92f, 1},
         .cubeBorder = {0.42f, 0.38f, 0.74f, 1},
         .playerMain = {0.30f, 0.90f, 0.95f, 1},
         .playerBorder = {0.12f, 0.60f, 0.70f, 1},
         .playerAccent = {0.90f, 1.0f, 1.0f, 1},
         .groundMain = {0.10f, 0.11f, 0.22f, 1},
         .groundBorder = {0.18f, 0.20f, 0.35f, 1}},
        {.name = "Candy Palette",
         .paletteName = "Candy",
         .cost = 40,
         .cubeMain = {0.92f, 0.36f, 0.60f, 1},
         .cubeBorder = {0.70f, 0.20f, 0.42f, 1},
         .playerMain = {0.45f, 0.88f, 0.72f, 1},
         .playerBorder = {0.22f, 0.62f, 0.50f, 1},
         .playerAccent = {1.0f, 1.0f, 1.0f, 1},
         .groundMain = {1.0f, 0.93f, 0.95f, 1},
         .groundBorder = {0.93f, 0.80f, 0.85f, 1}},
        {.name = "Desert Palette",
         .paletteName = "Desert",
         .cost = 50,
         .cubeMain = {0.76f, 0.38f, 0.22f, 1},
         .cubeBorder = {0.55f, 0.24f, 0.13f, 1},
         .playerMain = {0.16f, 0.70f, 0.72f, 1},
         .playerBorder = {0.07f, 0.48f, 0.52f, 1},
         .playerAccent = {0.90f, 1.0f, 0.98f, 1},
         .groundMain = {0.95f, 0.85f, 0.66f, 1},
         .groundBorder = {0.85f, 0.72f, 0.50f, 1}},
        {.name = "Mono Palette",
         .paletteName = "Mono",
         .cost = 60,
         .cubeMain = {0.20f, 0.20f, 0.22f, 1},
         .cubeBorder = {0.05f, 0.05f, 0.06f, 1},
         .playerMain = {0.15f, 0.48f, 0.95f, 1},
         .playerBorder = {0.07f, 0.30f, 0.70f, 1},
         .playerAccent = {1.0f, 1.0f, 1.0f, 1},
         .groundMain = {0.90f, 0.90f, 0.90f, 1},
         .groundBorder = {0.75f, 0.75f, 0.76f, 1}},
    };
}

}  // namespace

const std::vector<ScriptableColorPalette>& PresetPalettes() {
    // The list is constant and lives until the program ends, so a button may keep a pointer to an
    // entry; returning a fresh list by value would leave such pointers dangling.
    static const std::vector<ScriptableColorPalette> presets = MakePresets();
    return presets;
}

}  // namespace glissade
