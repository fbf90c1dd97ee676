#include "editor/play_editor_level.h"

#include "board/slot_callbacks.h"

namespace glissade {

void PlayEditorLevel::PlayEditorLevelFunction() {
    SlotCallbacks::Call();
}

void PlayEditorLevel::ShowConditions() {
    if (condistionsWindow) condistionsWindow->SetActive(true);
}

void PlayEditorLevel::HideCondistions() {
    if (condistionsWindow) condistionsWindow->SetActive(false);
}

}  // namespace glissade
