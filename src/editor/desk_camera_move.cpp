#include "editor/desk_camera_move.h"

#include "editor/pinch_zoom_move.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"

namespace glissade {

namespace {

// Height per unit of wheel motion (a notch is a tenth), per press of + or -, and per second
// while one stays held: the whole range in about a second and a half, as fast as the pan keys.
constexpr float kWheelZoomUnits = 15.0f;
constexpr float kKeyZoomUnits = 2.0f;
constexpr float kKeyZoomUnitsPerSecond = 13.0f;
constexpr float kKeyPanUnitsPerSecond = 10.0f;

// How far a zoom key lowers the camera this frame: a whole step on the press, so that a tap
// counts, then a steady rate for as long as the key is held.
float KeyZoom(const engine::InputState& input, engine::Key key) {
    if (input.GetKeyDown(key)) return kKeyZoomUnits;
    if (input.GetKey(key)) return kKeyZoomUnitsPerSecond * engine::Time().deltaTime();
    return 0.0f;
}

}  // namespace

void DeskCameraMove::Update() {
    auto* camera = GetComponent<PinchZoomMove>();
    if (!camera) return;
    Zoom(*camera);
    DragPan(*camera);
    KeyPan(*camera);
}

void DeskCameraMove::Zoom(PinchZoomMove& camera) const {
    const engine::InputState& input = engine::Input();
    float lower = 0.0f;
    if (input.ControlHeld()) lower += input.GetAxisRaw("Mouse ScrollWheel") * kWheelZoomUnits;
    lower += KeyZoom(input, engine::Key::plus) - KeyZoom(input, engine::Key::minus);
    if (lower != 0.0f) camera.MoveWithin({0.0f, -lower, 0.0f});
}

// The screen's right is the world's -x and its top the world's -z, so the camera moves
// against the pointer and the board follows it.
void DeskCameraMove::DragPan(PinchZoomMove& camera) {
    const engine::InputState& input = engine::Input();
    const engine::vec2 pointer = input.mousePosition();
    const auto* view = GetComponent<engine::Camera>();
    if (view && input.GetMouseButton(engine::InputState::kMiddleButton) &&
        !input.GetMouseButtonDown(engine::InputState::kMiddleButton)) {
        const engine::vec2 moved =
            (pointer - lastPointer_) * view->UnitsPerPixelAt(view->transform().position().y);
        camera.MoveWithin({moved.x, 0.0f, moved.y});
    }
    lastPointer_ = pointer;
}

void DeskCameraMove::KeyPan(PinchZoomMove& camera) const {
    const engine::InputState& input = engine::Input();
    const float step = kKeyPanUnitsPerSecond * engine::Time().deltaTime();
    const float right = input.GetAxisRaw("Horizontal");
    const float up = input.GetAxisRaw("Vertical");
    if (right != 0.0f || up != 0.0f) camera.MoveWithin({-right * step, 0.0f, -up * step});
}

}  // namespace glissade
