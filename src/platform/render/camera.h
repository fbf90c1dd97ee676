#pragma once

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace engine {

// The camera the scene is seen through: the object's position and rotation, a vertical field
// of view, and the colour behind everything.
class Camera : public Component {
public:
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    float fieldOfView = 60.0f;  // degrees, vertical
    float nearPlane = 0.1f;
    float farPlane = 1000.0f;
};

}  // namespace engine
