#include "play/game_manager.h"

#include "cosmetics/palette_materials.h"

namespace glissade {

void GameManager::Awake() {
    SetColorPalette();
    generatedLevel = isGeneratedLevel;
}

void GameManager::SetColorPalette() {
    if (palette && blocks && player) PaintMaterials(*palette, *blocks, *player);
}

}  // namespace glissade
