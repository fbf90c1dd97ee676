/*
 * Turns a camera's pose and lens fields into matrices, and uses them to map between screen pixels
 * and world points. Both mappings go through ViewProjection(), which is computed afresh on each
 * call, so they invert each other only while pose, lens and screen size stay unchanged. Attaching
 * and detaching maintain one list shared by all worlds, which main() searches.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/screen.h"

namespace engine {

namespace {

float Aspect() {
    const glm::ivec2 size = ScreenSize();
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

// Every live camera in the order they were made, so that finding the main one does not mean
// looking through every object of the scene.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::OnAttached() {
    Cameras().push_back(this);
}

void Camera::OnDetached() {
    // Keeps the order of the rest, which main()'s fallback relies on; a pointer left behind would
    // dangle.
    std::erase(Cameras(), this);
}

glm::mat4 Camera::ViewMatrix() const {
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform().position()) *
                                    glm::mat4_cast(transform().rotation());
    // The camera's local frame is x right, y up, z forward; OpenGL's view looks down -z.
    const glm::mat4 flipForward = glm::scale(glm::mat4(1.0f), vec3(1.0f, 1.0f, -1.0f));
    // A point 5 units ahead has local z = 5 and gets view z = -5.
    return flipForward * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

glm::mat4 Camera::ViewProjection() const {
    return ProjectionMatrix(Aspect()) * ViewMatrix();
}

Ray Camera::ScreenPointToRay(vec2 pixel) const {
    const vec2 size = vec2(ScreenSize());
    // Maps 0..size to -1..1: on an 800-pixel width, x = 600 gives 0.5.
    const vec2 ndc = pixel / size * 2.0f - 1.0f;
    const glm::mat4 toWorld = glm::inverse(ViewProjection());
    const vec4 nearPoint = toWorld * vec4(ndc, -1.0f, 1.0f);
    const vec4 farPoint = toWorld * vec4(ndc, 1.0f, 1.0f);
    // Unprojecting a perspective matrix leaves w other than 1, so divide before subtracting.
    const vec3 from = vec3(nearPoint) / nearPoint.w;
    const vec3 to = vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

vec3 Camera::WorldToScreenPoint(vec3 world) const {
    const vec4 clip = ViewProjection() * vec4(world, 1.0f);
    const vec2 ndc = vec2(clip) / clip.w;
    // The perspective matrix sets clip.w to minus view z, the distance ahead; it is negative
    // behind the camera.
    return {(ndc * 0.5f + 0.5f) * vec2(ScreenSize()), clip.w};
}

float Camera::UnitsPerPixelAt(float distance) const {
    const float height = static_cast<float>(ScreenSize().y);
    // At 60 degrees, distance 10 and 1080 pixels: 11.55 / 1080, about 0.0107 units.
    return 2.0f * distance * std::tan(glm::radians(fieldOfView) / 2.0f) / height;
}

Camera* Camera::main() {
    const World& world = World::current();
    Camera* first = nullptr;
    for (Camera* camera : Cameras()) {
        const GameObject& object = camera->gameObject();
        if (&object.world() != &world || !camera->isActiveAndEnabled()) continue;
        if (object.CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    // Null when this world has no enabled camera.
    return first;
}

}  // namespace engine
