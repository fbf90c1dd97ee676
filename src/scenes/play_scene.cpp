#include "scenes/play_scene.h"

#include "menus/board_drop_in.h"
#include "platform/host/host.h"
#include "scenes/board_scene.h"
#include "scenes/level_scene_parts.h"

namespace glissade {

void BuildPlayScene(WinMode winMode) {
    // No pointer targets on the slots: only the editor's placement tool aims at them.
    BuildBoardScene({.isGeneratedLevel = true, .slotColliders = false, .winMode = winMode});
    BuildLevelSurroundings();
}

void BuildDroppingPlayScene(WinMode winMode) {
    BuildPlayScene(winMode);
    // Created after the pointer tool, which lays out the board as it starts.
    engine::CreateObject("DropIn").AddComponent<BoardDropIn>();
}

}  // namespace glissade
