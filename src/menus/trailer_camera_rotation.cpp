#include "menus/trailer_camera_rotation.h"

#include "platform/host/host.h"

namespace glissade {

namespace {
// How far the camera moves for each degree of extra turn.
constexpr float kCameraDriftPerDegree = 1.0f / 30.0f;
}  // namespace

void TrailerCameraRotation::LateUpdate() {
    const float dt = engine::Time().deltaTime();
    increase += rotationIncrease * dt;
    rot += rotationSpeed * dt + increase;
    transform().setRotation(engine::TurnAboutY(rot));
    if (!cam) return;
    const float drift = increase * kCameraDriftPerDegree;
    cam->setLocalPosition(cam->localPosition() + engine::vec3(0.0f, drift, drift));
}

}  // namespace glissade
