#include "editor/pinch_zoom_move.h"

#include <glm/geometric.hpp>

#include "platform/host/host.h"

namespace glissade {

namespace {

// Pixels of pinch per world unit of height, and of finger movement per unit of pan.
constexpr float kPinchPixelsPerUnit = 20.0f;
constexpr float kPanPixelsPerUnit = 60.0f;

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

void PinchZoomMove::Zoom(engine::vec2 p0, engine::vec2 d0, engine::vec2 p1, engine::vec2 d1) {
    const float previous = glm::length((p0 - d0) - (p1 - d1));
    const float current = glm::length(p0 - p1);
    MoveWithin({0.0f, (previous - current) / kPinchPixelsPerUnit, 0.0f});
}

void PinchZoomMove::Pan(engine::vec2 d0, engine::vec2 d1) {
    const engine::vec2 mean = d0 + (d1 - d0) / 2.0f;
    MoveWithin({mean.x / kPanPixelsPerUnit, 0.0f, mean.y / kPanPixelsPerUnit});
}

void PinchZoomMove::MoveWithin(engine::vec3 offset) {
    const engine::vec3 moved = transform().position() + offset;
    transform().setPosition(
        {Bound(moved.x, minX, maxX), Bound(moved.y, minY, maxY), Bound(moved.z, minZ, MaxZ)});
}

}  // namespace glissade
