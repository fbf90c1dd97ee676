/*
 * Makes one editor tool active and draws its button to match. The state the buttons share is the
 * spawn script's editMode: Pressed writes myMode into it, and Update compares the two each frame
 * to choose the look.
 */
#include "editor/level_editor_mode_buttons.h"

#include "common/scene_ids.h"
#include "editor/button_links.h"
#include "editor/custom_button.h"
#include "editor/raycast_spawn.h"
#include "platform/host/host.h"

namespace glissade {

namespace {

// Tool buttons change state only in the editor itself.
bool InEditor() {
    return engine::Scenes().activeIndex() == kLevelEditorScene;
}

}  // namespace

void LevelEditorModeButtons::Awake() {
    button = GetComponent<CustomButton>();
}

void LevelEditorModeButtons::Update() {
    if (!spawnScript) return;
    if (myMode == spawnScript->editMode) {
        Pressed();
    } else {
        Unpressed();
    }
}

void LevelEditorModeButtons::Pressed() {
    if (!InEditor()) return;
    // Comes before the pressed look is set, because this sweep also resets this button when it is
    // in the list.
    if (buttonLinks) buttonLinks->UnselectAll();
    if (button) {
        button->ChangeState(true);
        button->SetColor(color);
    }
    if (spawnScript) spawnScript->editMode = myMode;
}

void LevelEditorModeButtons::Unpressed() {
    if (!InEditor() || !button) return;
    button->ChangeState(false);
    button->ResetColor();
}

void LevelEditorModeButtons::OpenConfirm() {
    if (confirmWindow) confirmWindow->SetActive(true);
}

void LevelEditorModeButtons::HideConfirm() {
    if (confirmWindow) confirmWindow->SetActive(false);
}

void LevelEditorModeButtons::ResetLevel() {
    ClearAll.Raise();
    // Only the mode is set here; the next Update of each button brings its look in line.
    if (spawnScript) spawnScript->editMode = mode::place;
    HideConfirm();
}

}  // namespace glissade
