/*
 * Builds the two questions that guard a drastic choice, resetting progress and quitting. Both go
 * through BuildConfirmation, which gives the question its own canvas, a full-size shade, and a
 * panel with two texts and two buttons. The object returned is the shade, so a caller asks the
 * question by activating it, and Cancel ends it by deactivating it again. What confirming does is
 * left entirely to the callback passed in.
 */
#include "scenes/reset_progress_ui.h"

#include <functional>
#include <string>

#include "art/sprite_names.h"
#include "menus/menu_play.h"
#include "platform/core/quit_request.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace glissade {

namespace {

constexpr int kAboveTheMenu = 20;
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kPanelColor{0.12f, 0.14f, 0.18f, 0.96f};
constexpr engine::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kWarningColor{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Color kCancelColor{1.0f, 1.0f, 1.0f, 0.2f};

// The y offset counts from the panel's top edge, so it is negative: -60 for the question and -130
// for the warning below it.
void AddText(engine::GameObject& panel, std::string name, std::string line, float y, float size) {
    engine::GameObject& object = engine::CreateUiElement(std::move(name), panel,
                                                         {.anchorMin = {0.5f, 1.0f},
                                                          .anchorMax = {0.5f, 1.0f},
                                                          .anchoredPosition = {0.0f, y},
                                                          .sizeDelta = {420.0f, 60.0f}});
    auto& text = object.AddComponent<engine::Text>(std::move(line));
    text.fontSize = size;
    text.color = kTextColor;
}

// Returns the button without a listener, so the caller decides what a press does. The pivot is on
// the lower edge, which makes 28 the clear space under the button. At offsets of -100 and 100 and
// a width of 180, the two choices stand 20 units apart and end 40 units short of the sides of the
// 460-wide panel.
engine::Button& AddChoice(engine::GameObject& panel, std::string name, std::string line, float x,
                          engine::Color color) {
    engine::GameObject& object = engine::CreateUiElement(std::move(name), panel,
                                                         {.anchorMin = {0.5f, 0.0f},
                                                          .anchorMax = {0.5f, 0.0f},
                                                          .anchoredPosition = {x, 28.0f},
                                                          .sizeDelta = {180.0f, 76.0f},
                                                          .pivot = {0.5f, 0.0f}});
    object.AddComponent<engine::Image>(sprites::kPill, color);
    engine::GameObject& label = engine::CreateUiElement("Label", object, engine::FillParent());
    auto& text = label.AddComponent<engine::Text>(std::move(line));
    text.fontSize = 30.0f;
    text.color = kTextColor;
    return object.AddComponent<engine::Button>();
}

// A shade over the whole menu catches every touch while the question is open.
engine::GameObject& BuildConfirmation(const char* name, const char* question, const char* warning,
                                      const char* confirmName, const char* confirmLabel,
                                      std::function<void()> confirm) {
    // The canvas takes its name from the question, as in "ResetConfirmationCanvas". It stays
    // active throughout; only the shade inside it is switched.
    engine::GameObject& overlay = engine::CreateCanvas(std::string(name) + "Canvas", kAboveTheMenu);
    engine::GameObject& shade = engine::CreateUiElement(name, overlay, engine::FillParent());
    shade.AddComponent<engine::Image>(sprites::kPanel, kShade);
    engine::GameObject& panel =
        engine::CreateUiElement("Panel", shade, {.sizeDelta = {460.0f, 330.0f}});
    panel.AddComponent<engine::Image>(sprites::kPanel, kPanelColor);
    AddText(panel, "Question", question, -60.0f, 34.0f);
    AddText(panel, "Warning", warning, -130.0f, 24.0f);
    // The capture refers to the shade object itself, not to a local variable, so it stays valid
    // after this function returns. The button is a descendant of the shade and disappears along
    // with it.
    AddChoice(panel, "CancelButton", "Cancel", -100.0f, kCancelColor).AddListener([&shade] {
        shade.SetActive(false);
    });
    // The callback is all that runs on a confirming press: nothing here hides the shade, so an
    // action that leaves the menu in place has to close the question itself.
    AddChoice(panel, confirmName, confirmLabel, 100.0f, kWarningColor)
        .AddListener(std::move(confirm));
    // Hidden only once everything under it is in place; activating the shade later brings up the
    // whole question at once.
    shade.SetActive(false);
    return shade;
}

}  // namespace

// The callback keeps a reference to the menu, so the menu component must live as long as the
// question can be confirmed.
engine::GameObject& BuildResetConfirmation(MenuPlay& menu) {
    return BuildConfirmation("ResetConfirmation", "Reset all progress?",
                             "Levels, coins, colours and trails\nwill be lost.",
                             "ConfirmResetButton", "Reset", [&menu] { menu.ResetProgress(); });
}

// Needs no menu passed in, because the quit request goes to the engine and not to an object of the
// scene.
engine::GameObject& BuildQuitConfirmation() {
    return BuildConfirmation("QuitConfirmation", "Quit the game?", "Your progress is kept.",
                             "ConfirmQuitButton", "Quit", [] { engine::RequestQuit(); });
}

}  // namespace glissade
