/*
 * Builds a ring with a disc inside it on a canvas sorted at 100, and gives both to
 * FingerFollowParticles, which sits on the ring. The disc is a child of the ring, so moving the
 * ring carries it along.
 */
#include "scenes/touch_indicator_ui.h"

#include "art/sprite_names.h"
#include "menus/finger_follow_particles.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"

namespace glissade {

namespace {

constexpr int kAboveEverything = 100;
constexpr engine::vec2 kFingerSize{72.0f, 72.0f};
constexpr engine::vec2 kClickSize{120.0f, 120.0f};
// The alpha of 0 makes the ring start out invisible although its object is active.
constexpr engine::Color kFingerColor{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kClickColor{1.0f, 1.0f, 1.0f, 0.3f};

// The indicator only shows where the finger is: it must not catch the touch itself.
engine::Image& AddLook(engine::GameObject& object, const char* sprite, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>(sprite, color);
    image.raycastTarget = false;
    return image;
}

}  // namespace

void BuildTouchIndicator() {
    engine::GameObject& overlay = engine::CreateCanvas("TouchCanvas", kAboveEverything);
    // Both anchors are in the lower left corner, so the ring's position counts from there.
    engine::GameObject& finger = engine::CreateUiElement(
        "TouchIndicator", overlay,
        {.anchorMin = {0.0f, 0.0f}, .anchorMax = {0.0f, 0.0f}, .sizeDelta = kFingerSize});
    AddLook(finger, sprites::kCircleOutline, kFingerColor);
    engine::GameObject& click =
        engine::CreateUiElement("ClickMark", finger, {.sizeDelta = kClickSize});
    AddLook(click, sprites::kRoundButton, kClickColor);
    // Only the disc is inactive at first; the component that holds it is on the active ring.
    click.SetActive(false);
    finger.AddComponent<FingerFollowParticles>().click = &click;
}

}  // namespace glissade
