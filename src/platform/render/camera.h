#pragma once

#include <glm/mat4x4.hpp>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace engine {

// A half-line in world space; direction has unit length.
struct Ray {
    vec3 origin{0.0f};
    vec3 direction{0.0f, 0.0f, 1.0f};
};

// The camera the scene is seen through: the object's position and rotation, a vertical field
// of view, and the colour behind everything. It looks along its object's local +z with local
// +y as the top of the screen and local +x as its right.
class Camera : public Component {
public:
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    float fieldOfView = 60.0f;  // degrees, vertical
    float nearPlane = 0.1f;
    float farPlane = 1000.0f;

    // World to view in OpenGL's convention (looking down view -z). The game's axes are
    // left-handed; this is the one place where they are turned into OpenGL's.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // Projection times view for the current screen size.
    glm::mat4 ViewProjection() const;

    // The ray from the camera through a screen position (pixels, y up).
    Ray ScreenPointToRay(vec2 pixel) const;
    // Screen position (pixels, y up) of a world point; z is its distance along the view.
    vec3 WorldToScreenPoint(vec3 world) const;

    // World units per screen pixel on a plane facing the camera at the given distance along
    // its view: what keeps something dragged under the finger.
    float UnitsPerPixelAt(float distance) const;

    // The enabled camera on the object tagged "MainCamera", else the first enabled camera made.
    static Camera* main();

protected:
    void OnAttached() override;
    void OnDetached() override;
};

}  // namespace engine
