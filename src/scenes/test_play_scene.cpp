#include "scenes/test_play_scene.h"

#include "editor/record_movement.h"
#include "menus/menu_pause.h"
#include "platform/core/host.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite_names.h"
#include "play/game_manager.h"
#include "scenes/editor_ui_parts.h"
#include "scenes/play_scene.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

constexpr float kLabelSize = 30.0f;

void AddBackToEditorButton(engine::GameObject& victoryPanel) {
    engine::GameObject& button = AddImageElement(
        victoryPanel, "BackToEditorButton", Anchored({0.5f, 0.0f}, {0.0f, 14.0f}, {280.0f, 66.0f}),
        engine::sprites::kPill, editor_colors::kGo);
    auto& pause = button.AddComponent<MenuPause>();
    button.AddComponent<engine::Button>().AddListener([&pause] { pause.BackToEditor(); });
    AddLabel(button, "Label", engine::FillParent(), "Back to editor", kLabelSize,
             editor_colors::kLabel);
}

}  // namespace

void BuildTestPlayScene() {
    BuildPlayScene();
    engine::CreateObject("RecordMovement").AddComponent<RecordMovement>();
    auto* manager = engine::FindObject("GameManager")->GetComponent<GameManager>();
    if (manager->victoryPanel) AddBackToEditorButton(*manager->victoryPanel);
}

}  // namespace glissade
