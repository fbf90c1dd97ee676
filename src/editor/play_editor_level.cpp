/*
 * Passes the editor's test-play, menu and conditions buttons on to the slot callbacks, the scene
 * loader and the window.
 */
#include "editor/play_editor_level.h"

#include "board/slot_callbacks.h"
#include "common/scene_ids.h"
#include "platform/host/host.h"

namespace glissade {

void PlayEditorLevel::PlayEditorLevelFunction() {
    SlotCallbacks::Call();
}

void PlayEditorLevel::BackToMenu() {
    // Stored before the load, while the editor's board is still there to read.
    SlotCallbacks::StoreSeed();
    engine::Scenes().Load(kMainMenuScene);
}

void PlayEditorLevel::ShowConditions() {
    if (condistionsWindow) condistionsWindow->SetActive(true);
}

void PlayEditorLevel::HideCondistions() {
    if (condistionsWindow) condistionsWindow->SetActive(false);
}

}  // namespace glissade
