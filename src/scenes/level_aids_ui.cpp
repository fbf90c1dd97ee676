/*
 * Adds the swipe counter, undo, hints and star rating to a level screen that already exists.
 * AddLevelAids creates one SwipeHistory, and the counter, the undo button, the hint and the win
 * booking all refer to it, so they share a single count. The booking carries par and swipes over
 * to the stars on the victory panel. The GameManager with its winBooking must be in the scene
 * first, and the victory panel must hang directly on the level canvas.
 */
#include "scenes/level_aids_ui.h"

#include "art/sprite_names.h"
#include "cosmetics/hint_offer.h"
#include "menus/level_hint.h"
#include "menus/swipe_counter.h"
#include "menus/swipe_history.h"
#include "menus/victory_stars.h"
#include "platform/host/host.h"
#include "platform/ui/widget_sprites.h"
#include "play/game_manager.h"
#include "play/hint_arrow.h"
#include "play/win_booking.h"
#include "scenes/builtin_level_scene.h"
#include "scenes/momentary_message_ui.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

constexpr engine::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kCountColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr engine::Color kStarColor{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kButtonColor{1.0f, 1.0f, 1.0f, 0.2f};
constexpr engine::Color kPanelColor{0.12f, 0.14f, 0.18f, 0.96f};
constexpr engine::Color kPayColor{0.35f, 0.78f, 0.45f, 1.0f};
constexpr engine::Color kVideoColor{0.27f, 0.45f, 0.85f, 1.0f};
constexpr engine::vec2 kTopRight{1.0f, 1.0f};
constexpr engine::vec2 kBottomLeft{0.0f, 0.0f};
constexpr engine::vec2 kBottomRight{1.0f, 0.0f};
constexpr engine::vec2 kBottom{0.5f, 0.0f};
constexpr engine::vec2 kCentre{0.5f, 0.5f};
// The same height as the hint button's 16, so the two buttons in the bottom corners stand level.
constexpr float kUndoBottom = 16.0f;

// The button's object is returned for AddSwipeCounter, which needs its Button component; the
// hint's callers ignore it.
engine::GameObject& LabelledButton(engine::GameObject& parent, const char* name,
                                   const engine::UiPlacement& placement, const char* label,
                                   engine::Color color, std::function<void()> onClick) {
    engine::GameObject& button =
        AddButton(parent, name, placement, engine::sprites::kPill, color, std::move(onClick));
    AddLabel(button, "Label", engine::FillParent(), label, 30.0f, kTextColor);
    return button;
}

// The three buttons keep a reference to the offer, which therefore has to live as long as the
// window; both hang on the same canvas.
engine::GameObject& AddHintWindow(engine::GameObject& canvas, HintOffer& offer) {
    engine::GameObject& window =
        AddImageElement(canvas, "HintWindow", Anchored(kCentre, {0.0f, 0.0f}, {440.0f, 300.0f}),
                        engine::sprites::kPanel, kPanelColor);
    offer.question = &AddLabel(
        window, "Question", Anchored({0.5f, 1.0f}, {0.0f, -30.0f}, {400.0f, 110.0f}),
        "Show the next move?\n" + std::to_string(offer.price) + " coins, or watch a video", 26.0f,
        kTextColor);
    LabelledButton(window, "PayHintButton", Anchored(kBottom, {-100.0f, 110.0f}, {180.0f, 76.0f}),
                   "10 coins", kPayColor, [&offer] { offer.PayCoins(); });
    LabelledButton(window, "VideoHintButton", Anchored(kBottom, {100.0f, 110.0f}, {180.0f, 76.0f}),
                   "Video", kVideoColor, [&offer] { offer.WatchVideo(); });
    LabelledButton(window, "CloseHintButton", Anchored(kBottom, {0.0f, 22.0f}, {180.0f, 70.0f}),
                   "Not now", kButtonColor, [&offer] { offer.Close(); });
    // Built complete and then hidden, so that opening it takes no more than switching it on.
    window.SetActive(false);
    return window;
}

// Wires the hint in order of need: LevelHint gets the level's code and the history, the offer gets
// the hint, and the button, arrow, message and window are then tied to the offer.
void AddHint(engine::GameObject& canvas, SwipeHistory& history, const BuiltinLevel& level) {
    auto& hint = history.gameObject().AddComponent<LevelHint>();
    hint.code = level.code;
    hint.history = &history;
    engine::GameObject& controls =
        engine::CreateUiElement("HintControls", canvas, engine::FillParent());
    // The offer sits on an element of its own that stays active, while the arrow, the message and
    // the window are switched off.
    auto& offer = controls.AddComponent<HintOffer>();
    offer.hint = &hint;
    LabelledButton(canvas, "HintButton", Anchored(kBottomRight, {-12.0f, 16.0f}, {104.0f, 64.0f}),
                   "Hint", kButtonColor, [&offer] { offer.Open(); });
    engine::GameObject& arrow =
        AddImageElement(canvas, "HintArrow", Anchored(kCentre, {0.0f, 0.0f}, {84.0f, 84.0f}),
                        sprites::kArrowUp, kStarColor);
    // The arrow lies over the board, and as a raycast target it would catch touches meant for what
    // is beneath it.
    arrow.GetComponent<engine::Image>()->raycastTarget = false;
    offer.arrow = &arrow.AddComponent<HintArrow>();
    arrow.SetActive(false);
    offer.message =
        &AddLabel(canvas, "HintMessage", Anchored(kBottom, {0.0f, 130.0f}, {500.0f, 60.0f}), "",
                  26.0f, kTextColor);
    offer.message->gameObject().SetActive(false);
    // Added after the button, the arrow and the message, so that the window lies over them.
    offer.window = &AddHintWindow(canvas, offer);
    offer.closedEarly = &BuildClosedEarlyMessage(canvas, "Closed early: no hint");
}

// The rating takes the place of the panel's plain star, left of the coins won; the swipes
// line stands above the buttons.
void AddVictoryStars(engine::GameObject& victoryPanel, const WinBooking& booking) {
    // Switching the star off leaves the list of children unchanged while the loop walks it.
    for (engine::Transform* child : victoryPanel.transform().children()) {
        if (child->gameObject().name() == "Star") child->gameObject().SetActive(false);
    }
    // Spans -88 - 75 = -163 to -13, ending just where the coin icon of AddCoinsWon begins: its box
    // starts at -15, the icon's centre is 25 further in, at 10, and half its width is 23.
    engine::Text& stars =
        AddLabel(victoryPanel, "VictoryStars", Anchored(kCentre, {-88.0f, -20.0f}, {150.0f, 60.0f}),
                 "", 44.0f, kStarColor);
    engine::Text& swipes =
        AddLabel(victoryPanel, "VictorySwipes", Anchored(kCentre, {0.0f, -66.0f}, {400.0f, 30.0f}),
                 "", 24.0f, kTextColor);
    // Takes the booking by address, not finished figures, since the swipes are still unknown when
    // the panel is built. Both texts are empty until then.
    auto& shown = stars.gameObject().AddComponent<VictoryStars>();
    shown.booking = &booking;
    shown.stars = &stars;
    shown.swipes = &swipes;
}

}  // namespace

// At the top right, just under the reset and pause buttons, on the level name's line; wide
// enough for two-digit counts on one line.
SwipeCounter& AddSwipeCounter(engine::GameObject& canvas, SwipeHistory& history, int par,
                              float undoBottom) {
    auto& counter = canvas.AddComponent<SwipeCounter>();
    counter.history = &history;
    counter.par = par;
    counter.label =
        &AddLabel(canvas, "SwipeCounter", Anchored(kTopRight, {-24.0f, -112.0f}, {300.0f, 28.0f}),
                  "", 24.0f, kCountColor);
    // The right edge stays put, so a longer count grows to the left, away from the screen's edge.
    counter.label->alignment = engine::TextAlignment::right;
    // A click goes straight to the history, not through the counter, which is merely given the
    // button.
    engine::GameObject& undo = LabelledButton(
        canvas, "UndoButton", Anchored(kBottomLeft, {12.0f, undoBottom}, {104.0f, 64.0f}), "Undo",
        kButtonColor, [&history] { history.Undo(); });
    counter.undoButton = undo.GetComponent<engine::Button>();
    return counter;
}

void AddLevelAids(const BuiltinLevel& level, engine::GameObject& victoryPanel) {
    engine::GameObject& canvas = victoryPanel.transform().parent()->gameObject();
    auto& history = engine::CreateObject("SwipeHistory").AddComponent<SwipeHistory>();
    WinBooking& booking = *engine::FindObjectOfType<GameManager>()->winBooking;
    // The booking and the counter get the same par, so the stars are judged by the number the
    // player sees.
    booking.par = level.par;
    // A callback and not a number, so the count is taken when it is asked for. It refers to the
    // history, so it must not be called once that object is gone.
    booking.swipes = [&history] { return history.swipes(); };
    AddSwipeCounter(canvas, history, level.par, kUndoBottom);
    AddHint(canvas, history, level);
    AddVictoryStars(victoryPanel, booking);
}

}  // namespace glissade
