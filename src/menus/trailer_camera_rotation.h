#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/transform.h"

namespace glissade {

// A camera rig for filming: spins ever faster about the vertical axis while its camera rises
// and moves along the rig's depth axis.
class TrailerCameraRotation : public engine::Behaviour {
public:
    // Degrees per second.
    float rotationSpeed = 0.0f;
    // Growth of the extra turn, degrees per frame per second.
    float rotationIncrease = 0.0f;
    // The camera's node, a child of the rig.
    engine::Transform* cam = nullptr;
    // Degrees.
    float rot = 0.0f;
    // The extra turn of each frame, in degrees; added once per frame, not scaled by its time.
    float increase = 0.0f;

    void LateUpdate() override;
};

}  // namespace glissade
