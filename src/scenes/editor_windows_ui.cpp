/*
 * Builds the editor's two pop-up windows, both hidden until another component shows them. They
 * share one frame builder, which adds the title and the board guard, and one button builder, which
 * runs a closing action and then tells the pointer tool that the pointer has left the menu. The
 * conditions window is controlled by PlayEditorLevel and the reset window by an owner placed on
 * the window itself.
 */
#include "scenes/editor_windows_ui.h"

#include <functional>
#include <string>

#include "art/sprite_names.h"
#include "editor/conditions_report.h"
#include "editor/custom_button.h"
#include "editor/level_editor_mode_buttons.h"
#include "editor/play_editor_level.h"
#include "editor/raycast_spawn.h"
#include "platform/ui/button.h"
#include "scenes/editor_ui_parts.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

constexpr engine::vec2 kCentre{0.5f, 0.5f};
constexpr float kTitleSize = 36.0f;
constexpr float kBodySize = 24.0f;

// A window over the board; the board under it takes no placing.
engine::GameObject& AddWindow(engine::GameObject& canvas, std::string name, engine::vec2 position,
                              engine::vec2 size, std::string title, RaycastSpawn& spawn) {
    engine::GameObject& window =
        AddImageElement(canvas, std::move(name), Anchored(kCentre, position, size), sprites::kPanel,
                        editor_colors::kPanel);
    AddLabel(window, "Title", Anchored({0.5f, 1.0f}, {0.0f, -16.0f}, {size.x - 40.0f, 50.0f}),
             std::move(title), kTitleSize, editor_colors::kLabel);
    GuardsBoard(window, spawn);
    // Switched off before the callers add their contents, so nothing of a half-built window shows;
    // the callers go on adding children and components to the hidden object.
    window.SetActive(false);
    return window;
}

// A hidden window does not hear the pointer leave, so closing it says so for it.
void AddClosingButton(engine::GameObject& window, std::string name, engine::vec2 position,
                      std::string label, engine::Color color, RaycastSpawn& spawn,
                      std::function<void()> close) {
    CustomButton& look = AddPressableButton(window, std::move(name),
                                            Anchored({0.5f, 0.0f}, position, {170.0f, 64.0f}),
                                            std::move(label), color, spawn);
    // The action is moved into the handler because the parameter is gone once this function
    // returns. It runs before OffMenu, so the window is dealt with first and the tool is released
    // afterwards; without OffMenu the tool would go on treating the pointer as over a menu.
    look.GetComponent<engine::Button>()->AddListener([&spawn, close = std::move(close)] {
        close();
        spawn.OffMenu();
    });
}

}  // namespace

engine::GameObject& AddConditionsWindow(engine::GameObject& canvas, PlayEditorLevel& playLevel,
                                        RaycastSpawn& spawn) {
    engine::GameObject& window = AddWindow(canvas, "ConditionsWindow", {0.0f, 150.0f},
                                           {470.0f, 440.0f}, "Conditions", spawn);
    engine::Text& body =
        AddLabel(window, "Report", Anchored(kCentre, {0.0f, 10.0f}, {410.0f, 260.0f}), "",
                 kBodySize, editor_colors::kLabel);
    body.alignment = engine::TextAlignment::left;
    auto& report = window.AddComponent<ConditionsReport>();
    report.report = &body;
    // The board is read from the tool now, so the tool must already have its board when this
    // window is built.
    report.board = spawn.board;
    AddClosingButton(window, "CloseConditions", {0.0f, 24.0f}, "Close", editor_colors::kButton,
                     spawn, [&playLevel] { playLevel.HideCondistions(); });
    return window;
}

// Returns the owner rather than the window, so that the menu's Clear button can call OpenConfirm
// on it although the window is still hidden.
LevelEditorModeButtons& AddResetConfirmWindow(engine::GameObject& canvas, RaycastSpawn& spawn) {
    engine::GameObject& window = AddWindow(canvas, "ResetConfirmWindow", {0.0f, 150.0f},
                                           {440.0f, 280.0f}, "Clear the board?", spawn);
    AddLabel(window, "Text", Anchored(kCentre, {0.0f, 10.0f}, {400.0f, 40.0f}),
             "Every block is removed.", kBodySize, editor_colors::kLabel);
    // The owner lives on the window, so it only runs while the window is shown.
    auto& owner = window.AddComponent<LevelEditorModeButtons>();
    owner.spawnScript = &spawn;
    // The owner needs its own window here, as it both shows and hides it.
    owner.confirmWindow = &window;
    AddClosingButton(window, "CancelReset", {-95.0f, 24.0f}, "Cancel", editor_colors::kButton,
                     spawn, [&owner] { owner.HideConfirm(); });
    // Only this button leads to ResetLevel; Cancel goes to HideConfirm and leaves the board alone.
    // At 170 wide and centred on -95 and 95, the two buttons keep 20 units between them, which
    // makes a slip from one to the other less likely.
    AddClosingButton(window, "ConfirmReset", {95.0f, 24.0f}, "Clear", editor_colors::kDanger, spawn,
                     [&owner] { owner.ResetLevel(); });
    return owner;
}

}  // namespace glissade
