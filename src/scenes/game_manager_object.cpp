/*
 * Loads the saved colours into the current palette before the manager is created, then points the
 * manager at that palette and at the shared block and player materials.
 */
#include "scenes/game_manager_object.h"

#include "cosmetics/palettes.h"
#include "cosmetics/selected_colors.h"
#include "cosmetics/shared_materials.h"
#include "platform/host/host.h"

namespace glissade {

GameManager& BuildGameManager() {
    LoadSelectedColors(CurrentPalette());
    auto& manager = engine::CreateObject("GameManager").AddComponent<GameManager>();
    manager.blocks = SharedMaterials::Blocks();
    manager.player = SharedMaterials::Player();
    manager.palette = &CurrentPalette();
    return manager;
}

}  // namespace glissade
