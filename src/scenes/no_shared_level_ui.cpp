/*
 * Covers the case where no shared level is ready, in three steps that callers combine: a test of
 * the stored level code, a brief message over a button, and a full screen with a way back to the
 * menu. The screen does not run the test itself, so whoever builds it has to decide first.
 */
#include "scenes/no_shared_level_ui.h"

#include <algorithm>
#include <string>

#include "art/sprite_names.h"
#include "common/level_code.h"
#include "common/pref_keys.h"
#include "menus/menu_victory_buttons.h"
#include "platform/host/host.h"
#include "scenes/momentary_message_ui.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

// Above the level's own canvases and its pause menu, so nothing behind takes a click.
constexpr int kScreenOrder = 30;
constexpr engine::Color kBackdrop{0.07f, 0.09f, 0.14f, 0.96f};
constexpr engine::Color kPanelColor{0.98f, 0.98f, 0.99f, 0.96f};
constexpr engine::Color kTextColor{0.15f, 0.16f, 0.2f, 1.0f};
constexpr engine::Color kButtonColor{0.27f, 0.45f, 0.85f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

engine::GameObject& BuildNoSharedLevelMessage(engine::GameObject& button) {
    return BuildMessageOverButton(button, "NoSharedLevelMessage", "No shared level yet");
}

// Checks the form only: exactly kLevelCodeLength characters, all of them decimal digits. The
// length has to be tested as well, because all_of is true for an empty string, which is what a
// missing key gives.
bool HasSharedLevelToPlay() {
    const std::string code = engine::Prefs().GetString(prefkeys::kRandomSeed, "");
    return code.size() == static_cast<std::size_t>(kLevelCodeLength) &&
           std::ranges::all_of(code, IsDecimalDigit);
}

void BuildNoSharedLevelScreen() {
    engine::GameObject& canvas = engine::CreateCanvas("NoSharedLevelCanvas", kScreenOrder);
    // Stretches over the canvas and is the parent of the rest of the screen, so removing or hiding
    // it takes the panel and the button along.
    engine::GameObject& backdrop =
        AddImageElement(canvas, "NoSharedLevel", engine::FillParent(), "", kBackdrop);
    engine::GameObject& panel =
        AddImageElement(backdrop, "Panel", Anchored({0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 330.0f}),
                        sprites::kPanel, kPanelColor);
    AddLabel(panel, "Title", Anchored({0.5f, 1.0f}, {0.0f, -30.0f}, {420.0f, 50.0f}),
             "No shared level yet", 36.0f, kTextColor);
    AddLabel(panel, "Reason", Anchored({0.5f, 1.0f}, {0.0f, -90.0f}, {420.0f, 100.0f}),
             "Levels made by other players show here once one has been fetched. Try Community "
             "again from the menu in a moment.",
             24.0f, kTextColor);
    // Added before the button, whose callback captures it by reference. It sits on the backdrop,
    // an ancestor of that button, and so lives as long as the button does.
    auto& buttons = backdrop.AddComponent<MenuVictoryButtons>();
    engine::GameObject& menu = AddButton(
        panel, "NoSharedLevelMenuButton", Anchored({0.5f, 0.0f}, {0.0f, 30.0f}, {240.0f, 76.0f}),
        sprites::kPill, kButtonColor, [&buttons] { buttons.BackToMenu(); });
    AddLabel(menu, "Label", engine::FillParent(), "Menu", 30.0f, kWhite);
}

}  // namespace glissade
