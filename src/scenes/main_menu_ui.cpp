/*
 * Builds the main menu as one canvas, with the title and a "MainButtons" element side by side so
 * that the shop can hide both. The buttons pass clicks on to MenuPlay and to components placed on
 * the menu's own objects, and BuildMainMenuScreen ties the pieces together. The order it builds in
 * matters: what is added later lies on top, and the Escape key needs the shop to exist. Escape
 * keeps no record of the open screens but checks what is showing at each press.
 */
#include "scenes/main_menu_ui.h"

#include <array>
#include <functional>
#include <string>

#include "art/sprite_names.h"
#include "cosmetics/buy_skin_window.h"
#include "menus/check_available_levels.h"
#include "menus/escape_key.h"
#include "menus/generated_level_buttons.h"
#include "menus/menu_play.h"
#include "menus/menu_transitions.h"
#include "platform/core/ref.h"
#include "platform/host/host.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "scenes/cosmetics_screen.h"
#include "scenes/level_grid_ui.h"
#include "scenes/menu_notice_ui.h"
#include "scenes/momentary_message_ui.h"
#include "scenes/no_shared_level_ui.h"
#include "scenes/reset_progress_ui.h"
#include "scenes/vibration_toggle_ui.h"
#include "shared_levels/next_random_level.h"

namespace glissade {

namespace {

constexpr engine::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kSubtitleColor{0.78f, 0.84f, 0.95f, 1.0f};
constexpr engine::Color kPlayColor{0.35f, 0.78f, 0.45f, 1.0f};
constexpr engine::Color kSecondaryColor{0.27f, 0.45f, 0.85f, 1.0f};
constexpr engine::Color kQuietColor{1.0f, 1.0f, 1.0f, 0.16f};
constexpr float kPlayLabelSize = 48.0f;
// Handed to CheckAvailableLevels as the size for a changed label, well below the 48 of the plain
// "Play".
constexpr float kRunOutLabelSize = 30.0f;
// Play and the round Levels button beside it span the same width as the row of Create and
// Community below, with a clear gap between them.
constexpr engine::vec2 kPlayAt{-60.0f, -90.0f};
// Half of 316 is 158, so Play runs from -218 to 98; its left edge matches Create's, -113 - 105 =
// -218. A change to one width has to be carried over to the other.
constexpr engine::vec2 kPlaySize{316.0f, 112.0f};
constexpr engine::vec2 kModeSize{210.0f, 80.0f};
// With buttons 210 wide, Create ends at -8 and Community starts at 8, a gap of 16.
constexpr float kModeOffset = 113.0f;
constexpr float kModeLabelSize = 28.0f;
// Daily, Shop and Endless share a row as wide as the one of Create and Community above.
constexpr engine::vec2 kThirdSize{140.0f, 72.0f};
// The outer edges fall at 148 + 70 = 218, as in the row above. Daily ends at -78 and Shop starts
// at -70, a gap of 8.
constexpr float kThirdOffset = 148.0f;
constexpr engine::Color kGeneratedColor{0.55f, 0.38f, 0.85f, 1.0f};
// The panels shown over the main screen, each closed by Escape before anything else.
constexpr std::array<const char*, 3> kClosedByEscape{"QuitConfirmation", "ResetConfirmation",
                                                     "LevelGrid"};

// Sets position and size alone; the anchors and the pivot keep the defaults of UiPlacement.
engine::UiPlacement Centred(engine::vec2 position, engine::vec2 size) {
    return {.anchoredPosition = position, .sizeDelta = size};
}

// The pivot is on the lower edge, so y is the height of that edge above the bottom: the reset
// button, at 60 and 72 high, reaches up to 132.
engine::UiPlacement AtBottom(engine::vec2 position, engine::vec2 size) {
    return {.anchorMin = {0.5f, 0.0f},
            .anchorMax = {0.5f, 0.0f},
            .anchoredPosition = position,
            .sizeDelta = size,
            .pivot = {0.5f, 0.0f}};
}

// The text is returned for the play button, whose label can change later; the other callers ignore
// it.
engine::Text& AddLabel(engine::GameObject& parent, std::string line, float size,
                       engine::Color color) {
    engine::GameObject& label = engine::CreateUiElement("Label", parent, engine::FillParent());
    auto& text = label.AddComponent<engine::Text>(std::move(line));
    text.fontSize = size;
    text.color = color;
    return text;
}

// Returns the Button component, so callers go through gameObject() to add a label or to switch the
// whole button off.
engine::Button& AddButton(engine::GameObject& parent, std::string name, const char* sprite,
                          engine::Color color, const engine::UiPlacement& placement,
                          std::function<void()> onClick) {
    engine::GameObject& object = engine::CreateUiElement(std::move(name), parent, placement);
    object.AddComponent<engine::Image>(sprite, color);
    auto& button = object.AddComponent<engine::Button>();
    button.AddListener(std::move(onClick));
    return button;
}

// The two lines split the block at 0.4 of its height: of 170, the name gets the upper 102 and the
// tagline the lower 68. The block is returned so that the shop can hide it.
engine::GameObject& AddTitle(engine::GameObject& canvas) {
    engine::GameObject& title = engine::CreateUiElement("Title", canvas,
                                                        {.anchorMin = {0.5f, 1.0f},
                                                         .anchorMax = {0.5f, 1.0f},
                                                         .anchoredPosition = {0.0f, -120.0f},
                                                         .sizeDelta = {500.0f, 170.0f},
                                                         .pivot = {0.5f, 1.0f}});
    engine::GameObject& name = engine::CreateUiElement(
        "Name", title, {.anchorMin = {0.0f, 0.4f}, .anchorMax = {1.0f, 1.0f}});
    auto& text = name.AddComponent<engine::Text>("Glissade");
    text.fontSize = 92.0f;
    text.color = kTextColor;
    engine::GameObject& tagline = engine::CreateUiElement(
        "Tagline", title, {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.4f}});
    auto& line = tagline.AddComponent<engine::Text>("Swipe. Slide. Collect.");
    line.fontSize = 30.0f;
    line.color = kSubtitleColor;
    return title;
}

void AddPlayButton(engine::GameObject& canvas, MenuPlay& menu) {
    // The action keeps a reference to menu, which must therefore outlive the canvas;
    // BuildMainMenuScene creates both in the same scene.
    engine::Button& play = AddButton(canvas, "PlayButton", sprites::kPill, kPlayColor,
                                     Centred(kPlayAt, kPlaySize), [&menu] { menu.ClickedPlay(); });
    engine::Text& label = AddLabel(play.gameObject(), "Play", kPlayLabelSize, kTextColor);
    // The check is given the label to rewrite and the Button component to disable, not the object,
    // so the pill can stay visible when it no longer takes clicks.
    auto& check = play.gameObject().AddComponent<CheckAvailableLevels>();
    check.buttonText = &label;
    check.newTextSize = kRunOutLabelSize;
    check.buttonScriptToDisable = &play;
}

// Present in every build of the menu, shown only where the settings allow. Community's start
// is returned for its offline message, which must be built over everything else.
NextRandomLevel& AddOtherModes(engine::GameObject& canvas, MenuPlay& menu,
                               const MainMenuSettings& settings) {
    engine::Button& editor =
        AddButton(canvas, "EditorButton", sprites::kPill, kSecondaryColor,
                  Centred({-kModeOffset, -210.0f}, kModeSize), [&menu] { menu.EditorPressed(); });
    AddLabel(editor.gameObject(), "Create", kModeLabelSize, kTextColor);
    editor.gameObject().SetActive(settings.levelEditorButton);

    // Put together by hand and not with AddButton, because the click calls a NextRandomLevel on
    // this same object, which has to exist before the listener is made.
    engine::GameObject& userLevels = engine::CreateUiElement(
        "UserLevelButton", canvas, Centred({kModeOffset, -210.0f}, kModeSize));
    userLevels.AddComponent<engine::Image>(sprites::kPill, kSecondaryColor);
    auto& start = userLevels.AddComponent<NextRandomLevel>();
    userLevels.AddComponent<engine::Button>().AddListener([&start] { start.ClickFromMenu(); });
    AddLabel(userLevels, "Community", kModeLabelSize, kTextColor);
    userLevels.SetActive(settings.userLevelButton);
    // A child of the button, so where the settings hide Community its message stays hidden too.
    start.notReady = &BuildNoSharedLevelMessage(userLevels);
    return start;
}

// Over the row of Create and Community, three short lines.
void AddOfflineMessage(engine::GameObject& canvas, NextRandomLevel& community) {
    // The row beneath is 436 wide and 80 high, so a box of 440 by 140 centred on it covers both
    // buttons. The line breaks are written into the text to keep it at three lines.
    community.offline = &BuildMomentaryMessage(
        canvas, "OfflineMessage", "Shared levels need\nthe network. Play has\nthe built-in levels.",
        Centred({0.0f, -210.0f}, {440.0f, 140.0f}));
}

// The generated levels on either side of the shop.
void AddGeneratedLevels(engine::GameObject& canvas) {
    // One component serves both buttons. The canvas passed in is really the "MainButtons" element,
    // so these buttons vanish with the others while the shop is open.
    auto& modes = canvas.AddComponent<GeneratedLevelButtons>();
    engine::Button& daily =
        AddButton(canvas, "DailyButton", sprites::kPill, kGeneratedColor,
                  Centred({-kThirdOffset, -290.0f}, kThirdSize), [&modes] { modes.PlayDaily(); });
    AddLabel(daily.gameObject(), "Daily", kModeLabelSize, kTextColor);
    engine::Button& endless =
        AddButton(canvas, "EndlessButton", sprites::kPill, kGeneratedColor,
                  Centred({kThirdOffset, -290.0f}, kThirdSize), [&modes] { modes.PlayEndless(); });
    AddLabel(endless.gameObject(), "Endless", kModeLabelSize, kTextColor);
}

// The click only brings up the confirmation. That panel is given menu and is built first, so the
// button's action can refer to it.
void AddResetProgress(engine::GameObject& canvas, MenuPlay& menu) {
    engine::GameObject& confirm = BuildResetConfirmation(menu);
    engine::Button& reset = AddButton(canvas, "ResetProgressButton", sprites::kPill, kQuietColor,
                                      AtBottom({120.0f, 60.0f}, {240.0f, 72.0f}),
                                      [&confirm] { confirm.SetActive(true); });
    AddLabel(reset.gameObject(), "Reset progress", 26.0f, kTextColor);
}

// The shop takes the place of the main screen (title and buttons), which is hidden while it
// is open: nothing behind the shop shows or takes a click.
CosmeticsScreen AddCosmetics(engine::GameObject& canvas, engine::GameObject& title,
                             engine::GameObject& mainButtons) {
    const CosmeticsScreen screen = BuildCosmeticsScreen(
        canvas, {.mainButtons = mainButtons.GetComponent<engine::RectTransform>()});
    // Refers to the component itself and not to a part of the local screen, so the shop button may
    // keep it after this function returns.
    MenuTransitions& transitions = screen.transitions;
    // The title hangs on the canvas and not on mainButtons, so hiding the buttons alone would
    // leave it showing over the shop.
    transitions.hiddenWithShop = {&title, &mainButtons};
    // The preview board then shows larger, below the tallest of the shop's panels and above
    // its vibration toggle.
    transitions.previewShift = {0.0f, -5.0f, -8.4f};
    // Being one of the main buttons, it disappears when the shop opens; the way back is
    // TransitionMenu.
    engine::Button& shop = AddButton(mainButtons, "ShopButton", sprites::kPill, kSecondaryColor,
                                     Centred({0.0f, -290.0f}, kThirdSize),
                                     [&transitions] { transitions.TransitionSkins(); });
    AddLabel(shop.gameObject(), "Shop", kModeLabelSize, kTextColor);
    return screen;
}

// Escape steps back one screen: it closes a panel shown over the main screen, answers an open
// offer "no", leaves the shop for the main screen, and asks before quitting from the main
// screen.
void AddEscapeKey(engine::GameObject& canvas, const CosmeticsScreen& shop) {
    // Its name is first among those Escape closes, so a press while the question is showing takes
    // it away again.
    engine::GameObject& quit = BuildQuitConfirmation();
    MenuTransitions& transitions = shop.transitions;
    // Copied into the action and tested there before use, since the window it refers to may be
    // gone by then. The transitions and the quit panel are held as plain references and must
    // outlive the key.
    const engine::Ref<BuySkinWindow> offer = shop.offer;
    // The order of the tests makes the topmost thing answer first. With an offer open in the shop,
    // the first press answers no, the second returns to the main screen, the third asks about
    // quitting and the fourth withdraws the question.
    canvas.AddComponent<EscapeKey>().onEscape = [&transitions, offer, &quit] {
        for (const char* name : kClosedByEscape) {
            // Relies on FindObject passing over inactive objects: the panels exist while hidden,
            // and a hidden one found here would use up the key press.
            if (engine::GameObject* panel = engine::FindObject(name)) {
                panel->SetActive(false);
                // Leaves the whole action, so that one press closes one panel and does not go on
                // to the shop or the quit question.
                return;
            }
        }
        // The window can exist without showing, so its existence is not enough; activeInHierarchy
        // also covers the case where a parent is hidden.
        if (offer && offer->gameObject().activeInHierarchy()) {
            offer->No();
        } else if (transitions.ShopOpen()) {
            transitions.TransitionMenu();
        } else {
            quit.SetActive(true);
        }
    };
}

}  // namespace

engine::GameObject& BuildMainMenuScreen(MenuPlay& menu, const MainMenuSettings& settings) {
    engine::GameObject& canvas = engine::CreateCanvas("MenuCanvas");
    engine::GameObject& title = AddTitle(canvas);
    // Fills the canvas, so its children are placed as if they stood on the canvas itself, and
    // switching it off hides them all together.
    engine::GameObject& mainButtons =
        engine::CreateUiElement("MainButtons", canvas, engine::FillParent());
    AddPlayButton(mainButtons, menu);
    AddLevelSelect(canvas, mainButtons);
    // Kept until the end, when the offline message can be built on top of everything and tied to
    // it.
    NextRandomLevel& community = AddOtherModes(mainButtons, menu, settings);
    AddGeneratedLevels(mainButtons);
    BuildVibrationToggle(mainButtons, "VibrateButton", AtBottom({-200.0f, 52.0f}, {88.0f, 88.0f}));
    AddResetProgress(mainButtons, menu);
    // The inner call runs first and builds the shop, whose transitions and offer the Escape key
    // then refers to.
    AddEscapeKey(canvas, AddCosmetics(canvas, title, mainButtons));
    BuildMenuNotice(mainButtons);
    // Placed on the canvas and not on mainButtons, and added last; any earlier, later parts would
    // be drawn over it.
    AddOfflineMessage(canvas, community);
    return canvas;
}

}  // namespace glissade
