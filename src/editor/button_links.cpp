/*
 * Whitens the block labels and resets the linked tool buttons, passing over null objects and those
 * without the mode component.
 */
#include "editor/button_links.h"

#include <string_view>

#include "common/scene_ids.h"
#include "editor/level_editor_mode_buttons.h"
#include "platform/host/host.h"

namespace glissade {

namespace {

constexpr engine::Color kUnselectedLabel{1.0f, 1.0f, 1.0f, 1.0f};

LevelEditorModeButtons* ModeButtonOf(engine::GameObject* object) {
    return object ? object->GetComponent<LevelEditorModeButtons>() : nullptr;
}

}  // namespace

void ButtonLinks::Start() {
    // This may press placeButton, so the first tool button comes after it and has the last say on
    // the active tool.
    UnselectAllBlocks();
    if (buttons.empty()) return;
    if (auto* first = ModeButtonOf(buttons.front())) first->Pressed();
}

void ButtonLinks::UnselectAll() {
    for (engine::GameObject* object : buttons) {
        if (auto* modeButton = ModeButtonOf(object)) modeButton->Unpressed();
    }
}

void ButtonLinks::UnselectAllBlocks() {
    for (engine::Text* label : selection)
        label->color = kUnselectedLabel;
    // Pressed calls back into UnselectAll, not into this method, so there is no endless loop.
    if (engine::Scenes().activeName() == kLevelEditor.name && placeButton) placeButton->Pressed();
}

}  // namespace glissade
