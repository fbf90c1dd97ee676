/*
 * Builds a button from three layers: a faint round background that takes the taps, an icon, and a
 * small state mark. The mark's VibrateToggle component holds the sprites for on and off. A tap on
 * the background calls its Toggle, so the mark must live as long as the button.
 */
#include "scenes/vibration_toggle_ui.h"

#include "ads_haptics/vibrate_toggle.h"
#include "art/sprite_names.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace glissade {

namespace {
constexpr engine::Color kIconColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kQuietColor{1.0f, 1.0f, 1.0f, 0.16f};
}  // namespace

engine::GameObject& BuildVibrationToggle(engine::GameObject& parent, std::string name,
                                         const engine::UiPlacement& placement) {
    engine::GameObject& button = engine::CreateUiElement(std::move(name), parent, placement);
    button.AddComponent<engine::Image>(sprites::kRoundButton, kQuietColor);
    engine::GameObject& icon = engine::CreateUiElement(
        "Icon", button,
        {.anchorMin = {0.18f, 0.18f}, .anchorMax = {0.82f, 0.82f}, .sizeDelta = {0.0f, 0.0f}});
    // Not a raycast target, so taps on the icon reach the button beneath it.
    icon.AddComponent<engine::Image>(sprites::kVibrate, kIconColor).raycastTarget = false;
    // These anchors cover the lower right corner, 36% of the button each way.
    engine::GameObject& state = engine::CreateUiElement(
        "VibrateState", button,
        {.anchorMin = {0.64f, 0.0f}, .anchorMax = {1.0f, 0.36f}, .sizeDelta = {0.0f, 0.0f}});
    state.AddComponent<engine::Image>(sprites::kCheck, kIconColor).raycastTarget = false;
    auto& toggle = state.AddComponent<VibrateToggle>();
    toggle.on = sprites::kCheck;
    toggle.off = sprites::kClose;
    button.AddComponent<engine::Button>().AddListener([&toggle] { toggle.Toggle(); });
    return button;
}

}  // namespace glissade
