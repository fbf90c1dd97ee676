/*
 * Lets a test play start only after its checks, and handles leaving the editor and its conditions
 * window. The check counts slots through the pointer tool, which also shows the reason for a
 * refusal.
 */
#include "editor/play_editor_level.h"

#include "board/slot_callbacks.h"
#include "common/block_kind.h"
#include "common/scene_ids.h"
#include "editor/raycast_spawn.h"
#include "platform/host/host.h"

namespace glissade {

namespace {

const char* TestPlayRefusal(const RaycastSpawn& tool) {
    // The cube is tested first, so an empty board is told about the cube, not the goal.
    if (tool.SlotsHolding(static_cast<int>(BlockKind::player)) == 0) {
        return "Test play needs a cube";
    }
    if (tool.SlotsHolding(static_cast<int>(BlockKind::goal)) == 0) {
        return "Test play needs a goal";
    }
    return nullptr;
}

}  // namespace

void PlayEditorLevel::PlayEditorLevelFunction() {
    // Without a pointer tool there is nothing to count with, and the test play starts unchecked.
    if (const char* refusal = pointerTool ? TestPlayRefusal(*pointerTool) : nullptr) {
        pointerTool->ShowMessage(refusal);
        return;
    }
    SlotCallbacks::Call();
}

void PlayEditorLevel::BackToMenu() {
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
