#include "editor/desk_camera_move.h"

#include <cmath>

#include "editor/pinch_zoom_move.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace glissade {

namespace {

// Height per unit of wheel motion (a notch is a tenth), and per press of + or -.
constexpr float kWheelZoomUnits = 15.0f;
constexpr float kKeyZoomUnits = 2.0f;
constexpr float kKeyPanUnitsPerSecond = 10.0f;

// World units on the board per screen pixel, so that a drag keeps the board under the pointer.
float UnitsPerPixel(const engine::Camera& camera) {
    const float height = static_cast<float>(engine::ScreenSize().y);
    if (height <= 0.0f) return 0.0f;
    const float view =
        2.0f * camera.transform().position().y * std::tan(glm::radians(camera.fieldOfView) / 2.0f);
    return view / height;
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
    if (input.GetKeyDown(engine::Key::plus)) lower += kKeyZoomUnits;
    if (input.GetKeyDown(engine::Key::minus)) lower -= kKeyZoomUnits;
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
        const engine::vec2 moved = (pointer - lastPointer_) * UnitsPerPixel(*view);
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
