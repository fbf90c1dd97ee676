/*
 * Builds the editor's tool buttons from a small table and ties each one to its mode. A table entry
 * becomes a pressable button with a mode component on the same object, and a click is passed on to
 * that component. The buttons all keep pointers to the same links and spawn tool, so both must
 * outlive the row.
 */
#include "scenes/editor_tool_row_ui.h"

#include <string>

#include "editor/button_links.h"
#include "editor/custom_button.h"
#include "editor/level_editor_mode_buttons.h"
#include "editor/raycast_spawn.h"
#include "platform/ui/button.h"
#include "scenes/editor_ui_parts.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

using Mode = LevelEditorModeButtons::mode;

struct Tool {
    const char* name;
    const char* label;
    Mode mode;
    engine::Color activeColor;
};

constexpr Tool kTools[] = {
    {"PlaceButton", "Place", Mode::place, editor_colors::kGo},
    {"RemoveButton", "Remove", Mode::remove, editor_colors::kDanger},
    {"RotateButton", "Rotate", Mode::rotate, {0.36f, 0.58f, 0.95f, 1.0f}},
};
constexpr engine::vec2 kToolSize{150.0f, 60.0f};
// Measured from centre to centre, so buttons 150 wide stand 16 apart.
constexpr float kToolSpacing = 166.0f;

LevelEditorModeButtons& AddTool(engine::GameObject& menu, engine::vec2 position, const Tool& tool,
                                ButtonLinks& links, RaycastSpawn& spawn) {
    CustomButton& look =
        AddPressableButton(menu, tool.name, Anchored({0.5f, 0.0f}, position, kToolSize), tool.label,
                           editor_colors::kButton, spawn);
    auto& modeButton = look.gameObject().AddComponent<LevelEditorModeButtons>();
    modeButton.buttonLinks = &links;
    modeButton.spawnScript = &spawn;
    modeButton.color = tool.activeColor;
    modeButton.myMode = tool.mode;
    // The listener refers to a component on the button's own object, so the two go together.
    look.GetComponent<engine::Button>()->AddListener([&modeButton] { modeButton.Pressed(); });
    return modeButton;
}

}  // namespace

void AddToolRow(engine::GameObject& menu, engine::vec2 bottomCentre, ButtonLinks& links,
                RaycastSpawn& spawn) {
    // Starting one spacing to the left centres a row of three: around 0 the buttons stand at -166,
    // 0 and 166. A fourth table entry would put the row off centre.
    float x = bottomCentre.x - kToolSpacing;
    for (const Tool& tool : kTools) {
        LevelEditorModeButtons& modeButton = AddTool(menu, {x, bottomCentre.y}, tool, links, spawn);
        links.buttons.push_back(&modeButton.gameObject());
        if (tool.mode == Mode::place) links.placeButton = &modeButton;
        x += kToolSpacing;
    }
}

}  // namespace glissade
