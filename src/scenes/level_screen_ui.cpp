/*
 * Lays out the level's canvas and hands back the two parts that others must reach, the victory
 * panel and the reset button. The remaining functions extend a screen already built and look up
 * its parts by name, so "Title" and "Star" are names that other code depends on. The amount of
 * coins won is filled in by a CoinsWon component or left to the mode, according to the win rules
 * of the booking. Parts that appear during play are built at once and kept hidden.
 */
#include "scenes/level_screen_ui.h"

#include <string>

#include "art/sprite_names.h"
#include "menus/coins_won.h"
#include "menus/menu_pause.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "play/coin_display.h"
#include "play/win_booking.h"

namespace glissade {

namespace {

// Below the pause menu's canvas, which must cover the victory panel when opened over it.
constexpr int kLevelScreenOrder = 5;
// Shared by the coins, the star and the amount won.
constexpr engine::Color kCoinColor{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kControlColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kPanelColor{0.12f, 0.14f, 0.18f, 0.94f};
constexpr float kCoinIconSize = 46.0f;
// Distance between icon centres; with icons 46 wide it leaves a gap of 6.
constexpr float kCoinSpacing = 52.0f;

// Expects a number from 1 to 5, which sets both the object's name and its place in the row.
engine::GameObject& AddCoinIcon(engine::GameObject& row, int number) {
    // Centres the row on coin 3: coin 1 lands at (1 - 3) * 52 = -104, coin 3 at 0 and coin 5 at
    // 104.
    const float x = (static_cast<float>(number) - 3.0f) * kCoinSpacing;
    engine::GameObject& icon = engine::CreateUiElement(
        "Coin " + std::to_string(number), row,
        {.anchoredPosition = {x, 0.0f}, .sizeDelta = {kCoinIconSize, kCoinIconSize}});
    icon.AddComponent<engine::Image>(sprites::kCoin, kCoinColor);
    icon.SetActive(false);
    return icon;
}

// Top left, clear of the reset and pause buttons at the top right; on a wide screen it stays
// in the corner, beside the board.
void AddCoinRow(engine::GameObject& canvas) {
    // The row is 5 * 52 = 260 wide about x = 155, so it spans 25 to 285 from the left edge.
    engine::GameObject& row =
        engine::CreateUiElement("CoinDisplay", canvas,
                                {.anchorMin = {0.0f, 1.0f},
                                 .anchorMax = {0.0f, 1.0f},
                                 .anchoredPosition = {155.0f, -68.0f},
                                 .sizeDelta = {5.0f * kCoinSpacing, kCoinIconSize}});
    auto& display = row.AddComponent<CoinDisplay>();
    // The pointers follow the order on screen, coin1 leftmost and coin5 rightmost.
    display.coin1 = &AddCoinIcon(row, 1);
    display.coin2 = &AddCoinIcon(row, 2);
    display.coin3 = &AddCoinIcon(row, 3);
    display.coin4 = &AddCoinIcon(row, 4);
    display.coin5 = &AddCoinIcon(row, 5);
}

// Top right, left of the pause button.
engine::Button& AddResetButton(engine::GameObject& canvas) {
    // With the pivot in its top right corner the button spans 128 to 216 from the right edge,
    // which leaves the corner itself free.
    engine::GameObject& button = engine::CreateUiElement("ResetButton", canvas,
                                                         {.anchorMin = {1.0f, 1.0f},
                                                          .anchorMax = {1.0f, 1.0f},
                                                          .anchoredPosition = {-128.0f, -24.0f},
                                                          .sizeDelta = {88.0f, 88.0f},
                                                          .pivot = {1.0f, 1.0f}});
    button.AddComponent<engine::Image>(sprites::kRestart, kControlColor);
    // MenuPause is here for its ResetLevel alone. It sits on the button's own object, so the
    // reference kept by the listener lives as long as the button.
    auto& restart = button.AddComponent<MenuPause>();
    auto& click = button.AddComponent<engine::Button>();
    click.AddListener([&restart] { restart.ResetLevel(); });
    // The component is returned, not its object, because the GameManager stores a pointer to the
    // Button.
    return click;
}

engine::GameObject& AddVictoryPanel(engine::GameObject& canvas) {
    engine::GameObject& panel =
        engine::CreateUiElement("VictoryPanel", canvas, {.sizeDelta = {440.0f, 360.0f}});
    panel.AddComponent<engine::Image>(sprites::kPanel, kPanelColor);
    // SetVictoryTitle finds this object by its name.
    engine::GameObject& title = engine::CreateUiElement("Title", panel,
                                                        {.anchorMin = {0.5f, 1.0f},
                                                         .anchorMax = {0.5f, 1.0f},
                                                         .anchoredPosition = {0.0f, -60.0f},
                                                         .sizeDelta = {400.0f, 60.0f}});
    auto& text = title.AddComponent<engine::Text>("Level complete!");
    text.color = kControlColor;
    text.fontSize = 44.0f;
    // Centred for a panel that shows nothing beside it; AddCoinsWon moves it and AddVictoryStars
    // hides it, both finding it by name.
    engine::GameObject& star = engine::CreateUiElement(
        "Star", panel, {.anchoredPosition = {0.0f, -20.0f}, .sizeDelta = {120.0f, 120.0f}});
    star.AddComponent<engine::Image>(sprites::kStar, kCoinColor);
    // Hidden only after the title and the star are in place.
    panel.SetActive(false);
    return panel;
}

}  // namespace

// Shares the coin row's centre and width. The row ends 68 + 23 = 91 below the top and this box
// starts at 118 - 20 = 98, so the two do not touch.
void AddLevelName(engine::GameObject& levelCanvas, const std::string& name) {
    engine::GameObject& label = engine::CreateUiElement("LevelName", levelCanvas,
                                                        {.anchorMin = {0.0f, 1.0f},
                                                         .anchorMax = {0.0f, 1.0f},
                                                         .anchoredPosition = {155.0f, -118.0f},
                                                         .sizeDelta = {260.0f, 40.0f}});
    auto& text = label.AddComponent<engine::Text>(name);
    text.color = kControlColor;
    text.fontSize = 28.0f;
}

// A panel without a "Title" is left as it is, but one that is found must carry a Text, which is
// used unchecked.
void SetVictoryTitle(engine::GameObject& victoryPanel, const std::string& title) {
    if (engine::Transform* child = victoryPanel.transform().Find("Title")) {
        child->gameObject().GetComponent<engine::Text>()->text = title;
    }
}

// The plain star, alone in the middle otherwise, makes room on its left, its edge clear of the
// coin.
void AddCoinsWon(engine::GameObject& victoryPanel, const WinBooking& booking) {
    // At -85 the star, 120 wide, ends at -25, while the coin icon begins at -13.
    if (engine::Transform* star = victoryPanel.transform().Find("Star"))
        star->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {-85.0f,
                                                                                      -20.0f};
    // Spans -15 to 135 on the panel, with the icon at its left end and the amount in the rest.
    engine::GameObject& coins = engine::CreateUiElement(
        "CoinsWon", victoryPanel,
        {.anchoredPosition = {60.0f, -20.0f}, .sizeDelta = {150.0f, 70.0f}});
    engine::GameObject& icon =
        engine::CreateUiElement("Icon", coins,
                                {.anchorMin = {0.0f, 0.5f},
                                 .anchorMax = {0.0f, 0.5f},
                                 .anchoredPosition = {25.0f, 0.0f},
                                 .sizeDelta = {kCoinIconSize, kCoinIconSize}});
    icon.AddComponent<engine::Image>(sprites::kCoin, kCoinColor);
    // Stretched over the whole box, then moved 25 to the right to make room for the icon.
    engine::GameObject& amount = engine::CreateUiElement(
        "Amount", coins,
        {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .anchoredPosition = {25.0f, 0.0f}});
    auto& text = amount.AddComponent<engine::Text>("");
    text.color = kCoinColor;
    text.fontSize = 44.0f;
    // A mode that pays its own wins writes the amount itself.
    if (WinRulesOf(booking.mode).pay == WinPay::nothing) return;
    // The mode is read once, here, so it must be set on the booking before this call. The booking
    // itself is kept by address, because the amount is not known until the win.
    auto& shown = amount.AddComponent<CoinsWon>();
    shown.booking = &booking;
    shown.amount = &text;
}

LevelScreen BuildLevelScreen() {
    engine::GameObject& canvas = engine::CreateCanvas("LevelCanvas", kLevelScreenOrder);
    AddCoinRow(canvas);
    engine::Button& resetButton = AddResetButton(canvas);
    // LevelScreen holds references, so both parts must exist when it is made. The panel is created
    // last and thus lies over the coin row and the reset button.
    return {.victoryPanel = AddVictoryPanel(canvas), .resetButton = resetButton};
}

}  // namespace glissade
