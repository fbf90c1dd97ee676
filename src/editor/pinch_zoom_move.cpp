#include "editor/pinch_zoom_move.h"

#include <glm/geometric.hpp>

#include "platform/host/host.h"
#include "platform/render/camera.h"

namespace glissade {

namespace {

// The upper bound first, then the lower one, so that crossed bounds give the lower.
float Bound(float value, float lower, float upper) {
    if (value > upper) value = upper;
    if (value < lower) value = lower;
    return value;
}

}  // namespace

void PinchZoomMove::Update() {
    const engine::InputState& input = engine::Input();
    if (input.touchCount() != 2) return;
    const engine::Touch& t0 = input.GetTouch(0);
    const engine::Touch& t1 = input.GetTouch(1);
    Zoom(t0.position, t0.deltaPosition, t1.position, t1.deltaPosition);
    Pan(t0.deltaPosition, t1.deltaPosition);
}

// The board seen from straight above grows as the camera's height shrinks, so the height
// goes with the inverse of the fingers' spread: what was under them stays under them, on
// screens of any size and pixel density.
void PinchZoomMove::Zoom(engine::vec2 p0, engine::vec2 d0, engine::vec2 p1, engine::vec2 d1) {
    const float previous = glm::length((p0 - d0) - (p1 - d1));
    const float current = glm::length(p0 - p1);
    if (previous <= 0.0f || current <= 0.0f) return;
    const float height = transform().position().y;
    MoveWithin({0.0f, height * previous / current - height, 0.0f});
}

// The screen's right is the world's -x and its top the world's -z, so moving the camera with
// the fingers' world distance keeps the board under them.
void PinchZoomMove::Pan(engine::vec2 d0, engine::vec2 d1) {
    const auto* view = GetComponent<engine::Camera>();
    if (!view) return;
    const engine::vec2 mean =
        (d0 + (d1 - d0) / 2.0f) * view->UnitsPerPixelAt(transform().position().y);
    MoveWithin({mean.x, 0.0f, mean.y});
}

void PinchZoomMove::MoveWithin(engine::vec3 offset) {
    const engine::vec3 moved = transform().position() + offset;
    transform().setPosition(
        {Bound(moved.x, minX, maxX), Bound(moved.y, minY, maxY), Bound(moved.z, minZ, MaxZ)});
}

}  // namespace glissade
