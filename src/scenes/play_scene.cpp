#include "scenes/play_scene.h"

#include "scenes/board_scene.h"
#include "scenes/level_scene_parts.h"

namespace glissade {

void BuildPlayScene() {
    // No pointer targets on the slots: only the editor's placement tool aims at them.
    BuildBoardScene({.isGeneratedLevel = true, .slotColliders = false});
    BuildLevelSurroundings();
}

}  // namespace glissade
