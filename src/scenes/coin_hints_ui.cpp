/*
 * Builds the two hints of the coin tutorial and hands them, with the game manager, to a
 * CoinTutorial component. Both hints share one frame from AddHint, a line of text with room for a
 * row of icons above it, and stand in the same place below the board. The swipe hint starts
 * visible and the coin hint hidden, so that they do not cover each other at the start; switching
 * between them is left to the component.
 */
#include "scenes/coin_hints_ui.h"

#include <string>

#include "art/sprite_names.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "play/coin_tutorial.h"

namespace glissade {

namespace {

constexpr engine::Color kHintColor{1.0f, 1.0f, 1.0f, 0.92f};
constexpr engine::Color kCoinColor{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::vec2 kBottomCentre{0.5f, 0.0f};
// The icons hang from the top of a hint 136 units high and the text, 68 high, stands at its
// bottom: 56 + 68 = 124 leaves 12 units between them. Enlarging either one uses up that gap.
constexpr float kIconSize = 56.0f;
constexpr float kTextSize = 24.0f;
// The text reaches 140 units to either side of the centre, so with buttons ending 116 units from
// the edges the canvas must be at least 2 * (140 + 116) = 512 units wide.
constexpr float kTextWidth = 280.0f;

// A hint: icons in a row above the text, in the free strip below the board. The text is
// narrow enough to stand between Undo and Hint (at 12 to 116 units from either side), on two
// lines where it needs them.
engine::GameObject& AddHint(engine::GameObject& parent, std::string name, std::string line) {
    engine::GameObject& hint = engine::CreateUiElement(std::move(name), parent,
                                                       {.anchorMin = kBottomCentre,
                                                        .anchorMax = kBottomCentre,
                                                        .anchoredPosition = {0.0f, 12.0f},
                                                        .sizeDelta = {500.0f, 136.0f},
                                                        .pivot = kBottomCentre});
    engine::GameObject& label = engine::CreateUiElement("Text", hint,
                                                        {.anchorMin = kBottomCentre,
                                                         .anchorMax = kBottomCentre,
                                                         .anchoredPosition = {0.0f, 0.0f},
                                                         .sizeDelta = {kTextWidth, 68.0f},
                                                         .pivot = kBottomCentre});
    auto& text = label.AddComponent<engine::Text>(std::move(line));
    text.color = kHintColor;
    text.fontSize = kTextSize;
    return hint;
}

void AddIcon(engine::GameObject& hint, const char* sprite, float x, engine::Color color) {
    engine::GameObject& icon = engine::CreateUiElement("Icon", hint,
                                                       {.anchorMin = {0.5f, 1.0f},
                                                        .anchorMax = {0.5f, 1.0f},
                                                        .anchoredPosition = {x, 0.0f},
                                                        .sizeDelta = {kIconSize, kIconSize},
                                                        .pivot = {0.5f, 1.0f}});
    auto& image = icon.AddComponent<engine::Image>(sprite, color);
    // SwipeEvents ignores a drag whose press began on a UI element, so an icon must not catch the
    // pointer: a player may well start the swipe on the hand.
    image.raycastTarget = false;
}

engine::GameObject& AddSwipeHint(engine::GameObject& parent) {
    engine::GameObject& hint = AddHint(parent, "SwipeHint", "Swipe to slide the cube");
    AddIcon(hint, sprites::kArrowLeft, -76.0f, kHintColor);
    AddIcon(hint, sprites::kHand, 0.0f, kHintColor);
    AddIcon(hint, sprites::kArrowRight, 76.0f, kHintColor);
    return hint;
}

engine::GameObject& AddCoinHint(engine::GameObject& parent) {
    engine::GameObject& hint = AddHint(parent, "CoinHint", "Collect 5 coins to open the goal");
    // Five icons centred on the middle one, at x = -124, -62, 0, 62 and 124, with 62 - 56 = 6
    // units between neighbours. The count matches the 5 in the text, so the two must change
    // together.
    for (int i = 0; i < 5; ++i)
        AddIcon(hint, sprites::kCoin, (static_cast<float>(i) - 2.0f) * 62.0f, kCoinColor);
    hint.SetActive(false);
    return hint;
}

}  // namespace

void AddCoinHints(engine::GameObject& levelCanvas, GameManager& gm) {
    // Fills the whole canvas, so the hints' bottom-centre anchors are measured from the canvas's
    // own lower edge.
    engine::GameObject& hints =
        engine::CreateUiElement("CoinTutorial", levelCanvas, engine::FillParent());
    auto& tutorial = hints.AddComponent<CoinTutorial>();
    tutorial.swipe = &AddSwipeHint(hints);
    // The hand field takes the whole coin hint; the hand icon is a part of the swipe hint.
    tutorial.hand = &AddCoinHint(hints);
    tutorial.gm = &gm;
}

}  // namespace glissade
