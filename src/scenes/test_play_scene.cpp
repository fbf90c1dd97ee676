#include "scenes/test_play_scene.h"

#include "editor/record_movement.h"
#include "platform/host/host.h"
#include "play/game_manager.h"
#include "scenes/play_scene.h"
#include "scenes/upload_panel_ui.h"
#include "shared_levels/level_queue_object.h"

namespace glissade {

void BuildTestPlayScene() {
    BuildDroppingPlayScene(WinMode::testPlay);
    // The upload panel sends through the queue's client: a game started here has not been
    // through the main menu, which makes the queue otherwise. A second queue removes itself.
    CreateLevelQueueObject();
    auto& recorder = engine::CreateObject("RecordMovement").AddComponent<RecordMovement>();
    auto* manager = engine::FindObjectOfType<GameManager>();
    // The upload panel brings its own back-to-editor button, hidden once the level is shared.
    if (manager->victoryPanel) BuildUploadPanel(*manager->victoryPanel, recorder);
}

}  // namespace glissade
