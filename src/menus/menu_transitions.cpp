#include "menus/menu_transitions.h"

#include "platform/render/camera.h"
#include "platform/ui/tween.h"

namespace glissade {

namespace {

using engine::Ease;
using engine::vec2;

// Both screens let the first panels move together and bring in the last one after a pause.
constexpr float kLastPanelDelay = 0.3f;
constexpr vec2 kMainButtonsShown{0.0f, -33.0f};
constexpr vec2 kMainButtonsAway{0.0f, 606.0f};
// The shop's panels share one place below the tab bar; only the chosen tab's shows. They
// wait far to the sides, out of sight in a window wider than tall too.
constexpr vec2 kShopPanelShown{0.0f, -200.0f};
constexpr vec2 kColorPaletteAway{-1600.0f, -200.0f};
constexpr vec2 kTrailsAway{1600.0f, -200.0f};
constexpr vec2 kTabsShown{0.0f, -134.0f};
constexpr vec2 kTabsAway{0.0f, 80.0f};
// The shop's back arrow hangs from the screen's top edge, above the tab bar on every screen.
constexpr vec2 kBackShown{195.0f, -20.0f};
constexpr vec2 kBackAway{195.0f, 250.0f};
// The shop's vibration toggle comes in from the left to the screen's bottom left corner.
constexpr vec2 kToggleShown{16.0f, 16.0f};
constexpr vec2 kToggleAway{-200.0f, 16.0f};

void Tween(engine::RectTransform* panel, vec2 target, float duration, Ease ease = Ease::standard) {
    if (panel) engine::TweenAnchoredPosition(*panel, target, duration, ease);
}

}  // namespace

void MenuTransitions::Start() {
    if (mainButtons) mainButtons->anchoredPosition = kMainButtonsShown;
}

void MenuTransitions::TransitionSkins() {
    StopAllTasks();
    shopOpen_ = true;
    ShowMainScreen(false);
    StartTask(ToSkins());
}

void MenuTransitions::TransitionMenu() {
    StopAllTasks();
    shopOpen_ = false;
    ShowMainScreen(true);
    StartTask(ToMenu());
}

// Hidden at once, so no button of the main screen takes a click meant for the shop; the main
// buttons wait where the slide back starts.
void MenuTransitions::ShowMainScreen(bool shown) {
    for (engine::GameObject* part : hiddenWithShop)
        part->SetActive(shown);
    for (engine::GameObject* part : shownWithShop)
        part->SetActive(!shown);
    if (!shown && mainButtons) mainButtons->anchoredPosition = kMainButtonsAway;
    engine::Camera* camera = engine::Camera::main();
    if (!camera || shown == !cameraShifted_) return;
    engine::Transform& t = camera->transform();
    t.setPosition(t.position() + (shown ? -previewShift : previewShift));
    cameraShifted_ = !shown;
}

engine::Task MenuTransitions::ToSkins() {
    Tween(mainButtons, kMainButtonsAway, 0.3f);
    Tween(tabs, kTabsShown, 0.4f, Ease::quadOut);
    Tween(colorPalette, kShopPanelShown, 0.4f, Ease::quadOut);
    Tween(trails, kShopPanelShown, 0.4f, Ease::quadOut);
    Tween(coinWallet, {40.0f, -8.0f}, 0.4f);
    Tween(vibrateToggle, kToggleShown, 0.5f);
    co_await engine::WaitForSeconds{kLastPanelDelay};
    Tween(backButton, kBackShown, 1.0f, Ease::bounceOut);
}

engine::Task MenuTransitions::ToMenu() {
    Tween(backButton, kBackAway, 0.5f);
    Tween(tabs, kTabsAway, 0.5f);
    Tween(trails, kTrailsAway, 0.5f);
    Tween(colorPalette, kColorPaletteAway, 0.5f);
    Tween(coinWallet, {16.0f, -8.0f}, 0.5f);
    Tween(vibrateToggle, kToggleAway, 0.5f);
    co_await engine::WaitForSeconds{kLastPanelDelay};
    Tween(mainButtons, kMainButtonsShown, 1.0f, Ease::bounceOut);
}

}  // namespace glissade
