#include "scenes/test_play_scene.h"

#include "editor/record_movement.h"
#include "platform/host/host.h"
#include "play/game_manager.h"
#include "scenes/play_scene.h"
#include "scenes/upload_panel_ui.h"

namespace glissade {

void BuildTestPlayScene() {
    BuildDroppingPlayScene();
    auto& recorder = engine::CreateObject("RecordMovement").AddComponent<RecordMovement>();
    auto* manager = engine::FindObject("GameManager")->GetComponent<GameManager>();
    // The upload panel brings its own back-to-editor button, hidden once the level is shared.
    if (manager->victoryPanel) BuildUploadPanel(*manager->victoryPanel, recorder);
}

}  // namespace glissade
