/*
 * Adds a home button and a next-level button in one row along the bottom of a victory panel. Both
 * call a single MenuVictoryButtons component placed on the panel itself, which must therefore
 * exist before them and outlive their listeners. On request the next-level button also gets a
 * level check, which is handed the button's text and its Button component.
 */
#include "scenes/victory_buttons_ui.h"

#include "art/sprite_names.h"
#include "menus/check_available_levels.h"
#include "menus/menu_victory_buttons.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace glissade {

namespace {

constexpr engine::Color kIconColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kNextColor{0.35f, 0.78f, 0.45f, 1.0f};
constexpr engine::vec2 kBottomCentre{0.5f, 0.0f};
constexpr float kRowHeight = 76.0f;
constexpr float kRowLift = 22.0f;
constexpr float kLabelSize = 30.0f;
constexpr float kRunOutLabelSize = 22.0f;

// Anchor and pivot are both the bottom centre, so x moves the button's middle and both buttons sit
// kRowLift above the panel's edge.
engine::UiPlacement BottomRow(float x, float width) {
    return {.anchorMin = kBottomCentre,
            .anchorMax = kBottomCentre,
            .anchoredPosition = {x, kRowLift},
            .sizeDelta = {width, kRowHeight},
            .pivot = kBottomCentre};
}

void AddMenuButton(engine::GameObject& panel, MenuVictoryButtons& buttons) {
    // At x -150 and 76 wide it spans -188 to -112; the next-level button spans -75 to 175, which
    // leaves 37 between them.
    engine::GameObject& home =
        engine::CreateUiElement("VictoryMenuButton", panel, BottomRow(-150.0f, kRowHeight));
    home.AddComponent<engine::Image>(sprites::kHome, kIconColor);
    home.AddComponent<engine::Button>().AddListener([&buttons] { buttons.BackToMenu(); });
}

void AddNextLevelButton(engine::GameObject& panel, MenuVictoryButtons& buttons,
                        bool checkForLastLevel) {
    engine::GameObject& next =
        engine::CreateUiElement("NextLevelButton", panel, BottomRow(50.0f, 250.0f));
    next.AddComponent<engine::Image>(sprites::kPill, kNextColor);
    auto& button = next.AddComponent<engine::Button>();
    button.AddListener([&buttons] { buttons.NextLevel(); });
    engine::GameObject& label = engine::CreateUiElement("Label", next, engine::FillParent());
    auto& text = label.AddComponent<engine::Text>("Next level");
    text.color = kIconColor;
    text.fontSize = kLabelSize;
    // Without the check the button keeps the label and size given above.
    if (!checkForLastLevel) return;
    auto& check = next.AddComponent<CheckAvailableLevels>();
    check.buttonText = &text;
    check.newTextSize = kRunOutLabelSize;
    check.buttonScriptToDisable = &button;
}

}  // namespace

void AddVictoryButtons(engine::GameObject& victoryPanel, bool checkForLastLevel) {
    auto& buttons = victoryPanel.AddComponent<MenuVictoryButtons>();
    AddMenuButton(victoryPanel, buttons);
    AddNextLevelButton(victoryPanel, buttons, checkForLastLevel);
}

}  // namespace glissade
