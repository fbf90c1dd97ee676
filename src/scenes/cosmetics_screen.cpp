/*
 * Assembles the shop on a canvas the caller owns and ties its parts to one MenuTransitions
 * component. The builders of the moving parts create them at their parked places and return a
 * RectTransform, which is stored in the switcher so that it can move them. The purchase window and
 * the coin messages go on a separate overlay canvas. Press handlers capture references to the
 * components they call, so those components must live as long as the buttons.
 */
#include "scenes/cosmetics_screen.h"

#include <string>
#include <vector>

#include "art/sprite_names.h"
#include "cosmetics/extra_coins.h"
#include "cosmetics/ui_coin_wallet_display.h"
#include "menus/error_frame.h"
#include "menus/menu_transitions.h"
#include "menus/shop_tabs.h"
#include "platform/host/host.h"
#include "play/game_manager.h"
#include "scenes/color_panel_ui.h"
#include "scenes/momentary_message_ui.h"
#include "scenes/purchase_window_ui.h"
#include "scenes/trail_panel_ui.h"
#include "scenes/ui_parts.h"
#include "scenes/vibration_toggle_ui.h"

namespace glissade {

namespace {

using engine::vec2;

// Where the parts wait while the main screen shows; the switcher slides them in.
constexpr vec2 kWalletParked{16.0f, -8.0f};
// Far enough left to be out of sight: the toggle is 64 wide, so at -200 even its right edge stays
// at -136 or further out.
constexpr vec2 kToggleParked{-200.0f, 16.0f};
constexpr vec2 kBackParked{195.0f, 250.0f};
// The bar is 56 high, so an offset of 80 above the top edge leaves at least 24 units between its
// lower edge and the screen.
constexpr vec2 kTabsParked{0.0f, 80.0f};
constexpr vec2 kTabsSize{510.0f, 56.0f};
constexpr float kTabGap = 8.0f;
constexpr engine::Color kPillColor{0.98f, 0.98f, 0.99f, 0.96f};
constexpr engine::Color kTextColor{0.15f, 0.16f, 0.2f, 1.0f};
constexpr engine::Color kCoinColor{0.98f, 0.78f, 0.2f, 1.0f};
constexpr engine::Color kOfferColor{0.36f, 0.62f, 0.95f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kMessageColor{0.15f, 0.15f, 0.18f, 0.95f};

// The button is a child of the wallet, so it moves with it, while its two result messages belong
// to the overlay canvas and stay put when the wallet slides.
void AddExtraCoinsOffer(engine::GameObject& wallet, engine::GameObject& overlayCanvas) {
    engine::GameObject& confirmation = AddImageElement(
        overlayCanvas, "ExtraCoinsConfirmation",
        Anchored({0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 110.0f}), sprites::kPanel, kMessageColor);
    AddLabel(confirmation, "Text", engine::FillParent(), "+10 coins!", 32.0f, kWhite);
    confirmation.AddComponent<ErrorFrame>();
    confirmation.SetActive(false);
    engine::GameObject& closedEarly =
        BuildClosedEarlyMessage(overlayCanvas, "Closed early: no coins");
    engine::GameObject& offer = engine::CreateUiElement(
        "ExtraCoins", wallet, Anchored({1.0f, 0.5f}, {10.0f, 0.0f}, {150.0f, 56.0f}));
    // The anchor is the wallet's right edge and the pivot the button's own left edge, so the
    // button starts 10 units to the right of the wallet instead of overlapping it.
    offer.GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.5f};
    offer.AddComponent<engine::Image>(sprites::kPill, kOfferColor);
    // The component sits on the button object itself, so the reference captured by the press
    // handler below lasts as long as the button.
    auto& extra = offer.AddComponent<ExtraCoins>();
    extra.confirmation = &confirmation;
    extra.closedEarly = &closedEarly;
    offer.AddComponent<engine::Button>().AddListener([&extra] { extra.Press(); });
    AddImageElement(offer, "Icon", Anchored({0.0f, 0.5f}, {12.0f, 0.0f}, {28.0f, 28.0f}),
                    sprites::kPlay, kWhite);
    AddLabel(offer, "Label", Anchored({1.0f, 0.5f}, {-10.0f, 0.0f}, {100.0f, 40.0f}), "+10", 24.0f,
             kWhite);
}

engine::RectTransform& AddCoinWallet(engine::GameObject& canvas,
                                     engine::GameObject& overlayCanvas) {
    engine::GameObject& wallet = AddImageElement(
        canvas, "CoinWallet", Anchored({0.0f, 1.0f}, kWalletParked, {170.0f, 64.0f}),
        sprites::kPill, kPillColor);
    AddImageElement(wallet, "CoinIcon", Anchored({0.0f, 0.5f}, {12.0f, 0.0f}, {40.0f, 40.0f}),
                    sprites::kCoin, kCoinColor);
    engine::Text& amount =
        AddLabel(wallet, "CoinWalletText", Anchored({1.0f, 0.5f}, {-14.0f, 0.0f}, {100.0f, 48.0f}),
                 "0", 30.0f, kTextColor);
    // Keeps the last digit in place beside the wallet's right edge; longer amounts grow to the
    // left, towards the coin icon.
    amount.alignment = engine::TextAlignment::right;
    wallet.AddComponent<UICoinWalletDisplay>().coinWalletText = &amount;
    AddExtraCoinsOffer(wallet, overlayCanvas);
    return *wallet.GetComponent<engine::RectTransform>();
}

// In the bottom left corner, clear of the preview board; shown only with the shop.
engine::RectTransform& AddVibrateToggle(engine::GameObject& canvas) {
    engine::UiPlacement placement = Anchored({0.0f, 0.0f}, kToggleParked, {64.0f, 64.0f});
    return *BuildVibrationToggle(canvas, "VibrateToggle", placement)
                .GetComponent<engine::RectTransform>();
}

engine::RectTransform& AddBackButton(engine::GameObject& canvas, MenuTransitions& transitions) {
    engine::UiPlacement placement = Anchored({0.5f, 1.0f}, kBackParked, {80.0f, 80.0f});
    // Hangs the button from its top edge, so the parked offset of 250 puts its lower edge 170
    // units above the screen, given its height of 80.
    placement.pivot = {0.5f, 1.0f};
    engine::GameObject& button =
        AddButton(canvas, "BackButton", placement, sprites::kArrowLeft, kWhite,
                  [&transitions] { transitions.TransitionMenu(); });
    return *button.GetComponent<engine::RectTransform>();
}

// One tab and what it shows. The name serves both as the visible label and as the start of the
// button's object name, so "Trails" gives "TrailsTab".
struct TabPage {
    const char* name;
    engine::GameObject* page;
};

// Above the panels, parked above the screen while the main screen shows.
engine::RectTransform& AddTabs(engine::GameObject& canvas, const std::vector<TabPage>& pages) {
    engine::GameObject& bar =
        engine::CreateUiElement("ShopTabs", canvas, Anchored({0.5f, 1.0f}, kTabsParked, kTabsSize));
    auto& tabs = bar.AddComponent<ShopTabs>();
    tabs.chosenColor = kPillColor;
    tabs.chosenTextColor = kTextColor;
    // The bar is shared out evenly: three pages give 510 / 3 = 170 units each. An empty list skips
    // the loop, so the step is then not used.
    const float step = kTabsSize.x / static_cast<float>(pages.size());
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        // Centre of slot i measured from the middle of the bar: with three pages -170, 0 and 170.
        // Each button is 170 - 8 = 162 wide, which leaves the gap between neighbours.
        const float x = (static_cast<float>(i) + 0.5f) * step - kTabsSize.x / 2.0f;
        engine::GameObject& button =
            AddButton(bar, std::string(pages[i].name) + "Tab",
                      Anchored({0.5f, 0.5f}, {x, 0.0f}, {step - kTabGap, kTabsSize.y}),
                      sprites::kPanel, kWhite, [&tabs, i] { tabs.Show(i); });
        engine::Text& label =
            AddLabel(button, "Label", engine::FillParent(), pages[i].name, 24.0f, kWhite);
        // Entries must be added in loop order, because the handler above passes i to Show as the
        // position in this list. The handler copies i, so a press still uses its own tab's number
        // after the loop has ended.
        tabs.tabs.push_back({.button = button.GetComponent<engine::Image>(),
                             .label = &label,
                             .page = pages[i].page});
    }
    return *bar.GetComponent<engine::RectTransform>();
}

}  // namespace

CosmeticsScreen BuildCosmeticsScreen(engine::GameObject& canvas,
                                     const CosmeticsScreenSettings& settings) {
    // A caller that leaves the manager null must have created one in the scene before this call,
    // or the search has nothing to find.
    GameManager* gameManager =
        settings.gameManager ? settings.gameManager : engine::FindObjectOfType<GameManager>();
    const auto* menuCanvas = canvas.GetComponent<engine::Canvas>();
    // The overlay is built from the menu canvas's sorting order so that it can be placed above it;
    // an object without a Canvas component counts as order 0.
    const PurchaseOverlay overlay = BuildPurchaseOverlay(menuCanvas ? menuCanvas->sortingOrder : 0);
    // Created before the parts because the back button's handler needs a reference to it; its
    // pointers are then filled in one by one as the parts are built.
    auto& transitions = engine::CreateObject("MenuTransitions", &canvas.transform())
                            .AddComponent<MenuTransitions>();
    transitions.mainButtons = settings.mainButtons;
    const ColorPanel colors = BuildColorPanel(canvas, overlay, gameManager);
    transitions.colorPalette = colors.panel;
    const TrailPanel trails = BuildTrailPanel(canvas, overlay, settings.menuCube);
    transitions.trails = trails.panel;
    // The list order fixes the tab numbers: 0 palettes, 1 colours, 2 trails. The first two pages
    // share the colour panel, while trails have a panel of their own, so the switcher holds two
    // panels for three tabs.
    transitions.tabs = &AddTabs(
        canvas,
        {{"Palettes", colors.palettes}, {"Colours", colors.colours}, {"Trails", trails.page}});
    transitions.coinWallet = &AddCoinWallet(canvas, overlay.canvas);
    transitions.vibrateToggle = &AddVibrateToggle(canvas);
    // Needs the pointer set on the line above. The toggle is listed as shown with the shop and
    // then switched off, so that it starts hidden on the main screen.
    transitions.shownWithShop = {&transitions.vibrateToggle->gameObject()};
    transitions.vibrateToggle->gameObject().SetActive(false);
    transitions.backButton = &AddBackButton(canvas, transitions);
    // Both members are references to components in the scene, not to the local overlay value, so
    // the result stays usable after this function returns.
    return {.transitions = transitions, .offer = overlay.buySkinWindow};
}

}  // namespace glissade
