/*
 * Sets up the level editor around a board scene that already contains the pointer tool,
 * RaycastSpawn. The tool is passed to almost every builder, since menus and windows must stop it
 * from placing blocks under them. Two canvases are layered, with the windows above the menu.
 * Button presses go to PlayEditorLevel for conditions, test play and leaving, and to
 * LevelEditorModeButtons for clearing, while the block and tool rows share one ButtonLinks.
 */
#include "scenes/editor_scene.h"

#include <functional>

#include "art/sprite_names.h"
#include "editor/button_links.h"
#include "editor/custom_button.h"
#include "editor/desk_camera_move.h"
#include "editor/level_editor_mode_buttons.h"
#include "editor/one_way_pass_looks.h"
#include "editor/pinch_zoom_move.h"
#include "editor/play_editor_level.h"
#include "editor/raycast_spawn.h"
#include "menus/error_frame.h"
#include "menus/escape_key.h"
#include "platform/host/host.h"
#include "platform/ui/button.h"
#include "scenes/board_scene.h"
#include "scenes/editor_block_row_ui.h"
#include "scenes/editor_tool_row_ui.h"
#include "scenes/editor_ui_parts.h"
#include "scenes/editor_windows_ui.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

constexpr int kMenuOrder = 5;
// Higher than the menu's order, so an open window is drawn over the menu.
constexpr int kWindowOrder = 10;
constexpr float kMenuHeight = 260.0f;
// The menu's rows from the bottom: actions, tools, blocks.
constexpr float kActionRowBottom = 14.0f;
// The action row reaches from 14 to 78, which leaves 14 units below the tool row at 92.
constexpr float kActionHeight = 64.0f;
constexpr float kToolRowBottom = 92.0f;
// Block buttons are at most 80 high, so this row ends at 245 and stays inside the menu's height of
// 260.
constexpr float kBlockRowBottom = 165.0f;
// Above the board, shifted so that the whole board shows between the Menu button and the menu.
constexpr engine::vec3 kCameraStart{0.0f, 23.0f, 3.0f};

// The camera stays above the board: zoomed from a few rows to the whole board and a margin,
// its centre over the board.
void AddEditorCamera() {
    engine::GameObject& camera = BuildBoardCamera();
    camera.transform().setPosition(kCameraStart);
    auto& pinch = camera.AddComponent<PinchZoomMove>();
    // Limits for the camera's position, where y is the height and so the zoom. The start position
    // must lie within them: 0 is between -6 and 6, 23 between 8 and 28, and 3 between -6 and 10.
    pinch.minX = -6.0f;
    pinch.maxX = 6.0f;
    pinch.minY = 8.0f;
    pinch.maxY = 28.0f;
    pinch.minZ = -6.0f;
    pinch.MaxZ = 10.0f;
    camera.AddComponent<DeskCameraMove>();
}

engine::GameObject& AddMenuArea(engine::GameObject& canvas, RaycastSpawn& spawn) {
    // The anchors span the canvas from left to right with a width difference of 0, so the menu is
    // as wide as any canvas, while its height stays fixed and it rests on the bottom edge.
    engine::GameObject& menu = AddImageElement(canvas, "EditorMenu",
                                               {.anchorMin = {0.0f, 0.0f},
                                                .anchorMax = {1.0f, 0.0f},
                                                .anchoredPosition = {0.0f, 0.0f},
                                                .sizeDelta = {0.0f, kMenuHeight},
                                                .pivot = {0.5f, 0.0f}},
                                               sprites::kPanel, editor_colors::kPanel);
    // Covers the gaps between the buttons; the buttons need a guard of their own because only the
    // nearest listener hears the pointer.
    GuardsBoard(menu, spawn);
    return menu;
}

// Bottom row: clear the board, show the conditions, test-play.
void AddActionRow(engine::GameObject& menu, LevelEditorModeButtons& reset,
                  PlayEditorLevel& playLevel, RaycastSpawn& spawn) {
    // The helper is used only during this call, so capturing by reference is enough; the action is
    // moved into the button, which keeps it for later presses.
    const auto add = [&menu, &spawn](const char* name, float x, float width, const char* label,
                                     engine::Color color, std::function<void()> action) {
        const engine::UiPlacement placement =
            Anchored({0.5f, 0.0f}, {x, kActionRowBottom}, {width, kActionHeight});
        AddPressableButton(menu, name, placement, label, color, spawn)
            .GetComponent<engine::Button>()
            ->AddListener(std::move(action));
    };
    // This press only opens the confirmation; the board is emptied from that window. The three
    // buttons span -255 to -105, -95 to 65 and 78 to 258, so the row fits a canvas 540 units wide.
    add("ResetBoardButton", -180.0f, 150.0f, "Clear", editor_colors::kDanger,
        [&reset] { reset.OpenConfirm(); });
    add("ConditionsButton", -15.0f, 160.0f, "Conditions", editor_colors::kButton,
        [&playLevel] { playLevel.ShowConditions(); });
    add("TestPlayButton", 168.0f, 180.0f, "Test play", editor_colors::kGo,
        [&playLevel] { playLevel.PlayEditorLevelFunction(); });
}

// Top left, above the board: the way back to the main menu, which keeps the board.
void AddMenuButton(engine::GameObject& canvas, PlayEditorLevel& playLevel, RaycastSpawn& spawn) {
    CustomButton& look = AddPressableButton(canvas, "EditorMenuButton",
                                            Anchored({0.0f, 1.0f}, {8.0f, -8.0f}, {120.0f, 38.0f}),
                                            "Menu", editor_colors::kButton, spawn);
    look.GetComponent<engine::Button>()->AddListener([&playLevel] { playLevel.BackToMenu(); });
    // The Escape key takes the same path as the Menu button, so a change to how the editor is left
    // belongs in BackToMenu, where both get it.
    engine::CreateObject("EscapeKey").AddComponent<EscapeKey>().onEscape = [&playLevel] {
        playLevel.BackToMenu();
    };
}

// Over the top of the board: why a block was not put down.
void AddMessage(engine::GameObject& canvas, RaycastSpawn& spawn) {
    engine::GameObject& frame = AddImageElement(
        canvas, "EditorMessage", Anchored({0.5f, 1.0f}, {0.0f, -90.0f}, {460.0f, 64.0f}),
        sprites::kPanel, editor_colors::kDanger);
    // The frame lies over the board, so its image must not catch the pointer, or it would block
    // placing in the rows beneath it.
    frame.GetComponent<engine::Image>()->raycastTarget = false;
    spawn.messageText =
        &AddLabel(frame, "Text", engine::FillParent(), "", 26.0f, editor_colors::kLabel);
    frame.AddComponent<ErrorFrame>();
    frame.SetActive(false);
    // The tool receives both the text and its frame, as it has to fill in the reason and show the
    // frame, which starts empty and switched off.
    spawn.messageFrame = &frame;
}

// Windows are built before the menu because the menu's Clear button needs the owner that the
// confirmation window returns. The conditions window is stored in playLevel only after it is
// built; its close button refers to playLevel and reads nothing until pressed.
void AddEditorScreen(RaycastSpawn& spawn) {
    engine::GameObject& windows = engine::CreateCanvas("EditorWindows", kWindowOrder);
    auto& playLevel = engine::CreateObject("PlayEditorLevel").AddComponent<PlayEditorLevel>();
    playLevel.pointerTool = &spawn;
    AddMenuButton(windows, playLevel, spawn);
    AddMessage(windows, spawn);
    playLevel.condistionsWindow = &AddConditionsWindow(windows, playLevel, spawn);
    LevelEditorModeButtons& reset = AddResetConfirmWindow(windows, spawn);

    engine::GameObject& canvas = engine::CreateCanvas("EditorCanvas", kMenuOrder);
    engine::GameObject& menu = AddMenuArea(canvas, spawn);
    // Must exist before the two rows below, since both register their buttons in it.
    auto& links = menu.AddComponent<ButtonLinks>();
    AddBlockRow(menu, {0.0f, kBlockRowBottom}, links, spawn);
    AddToolRow(menu, {0.0f, kToolRowBottom}, links, spawn);
    AddActionRow(menu, reset, playLevel, spawn);
}

}  // namespace

void BuildEditorScene() {
    BuildBoardScene({});
    AddEditorCamera();
    // Relies on the board scene having created the tool; the pointer is used at once, so this line
    // cannot move above BuildBoardScene.
    auto& spawn = *engine::FindObjectOfType<RaycastSpawn>();
    engine::CreateObject("OneWayPassLooks").AddComponent<OneWayPassLooks>().board = spawn.board;
    AddEditorScreen(spawn);
}

}  // namespace glissade
