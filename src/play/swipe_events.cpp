#include "play/swipe_events.h"

#include <cmath>

#include "common/pause_state.h"
#include "platform/host/host.h"

namespace glissade {

namespace {

constexpr int kPrimaryPointer = 0;

Direction DirectionOf(engine::vec2 d) {
    if (std::abs(d.x) > std::abs(d.y)) return d.x > 0.0f ? Direction::right : Direction::left;
    return d.y > 0.0f ? Direction::up : Direction::down;
}

}  // namespace

// A second detector still applies the stored setting before it goes: after a reset of
// progress has deleted it, that brings back the first-start state.
void SwipeEvents::Awake() {
    LoadVibrationSetting();
    if (instance->get() && instance->get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<SwipeEvents>(this);
    engine::DontDestroyOnLoad(gameObject());
}

void SwipeEvents::SetVibration(bool state) {
    SetVibrationSetting(state);
}

void SwipeEvents::Update() {
    const engine::InputState& input = engine::Input();
    if (input.GetMouseButtonDown(kPrimaryPointer)) startPos = input.mousePosition();
    if (input.GetMouseButton(kPrimaryPointer))
        Detect(input.mousePosition(), input.pixelsPerPoint());
    if (input.GetMouseButtonUp(kPrimaryPointer)) newSwipe = true;
}

// A drag that starts on a button or panel belongs to it, not to the board: a press on Undo
// or Hint that slips a little must not also send the cube.
bool SwipeEvents::PressBeganOnUi() {
    return engine::Host::current().uiEvents().pressBeganOnElement();
}

void SwipeEvents::Detect(engine::vec2 pointer, float pixelsPerPoint) {
    endPos = pointer;
    const engine::vec2 d = endPos - startPos;
    if (glm::length(d) < swipeSensitivity * pixelsPerPoint) return;
    if (pausePanelOpen.get() || !newSwipe || PressBeganOnUi()) return;
    SwipeInitiated.Raise(DirectionOf(d));
    newSwipe = false;
}

}  // namespace glissade
