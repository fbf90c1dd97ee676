#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr vec3 kUp{0.0f, 1.0f, 0.0f};

// A turn about the vertical axis; +90 degrees turns +x into -z.
inline quat TurnAboutY(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

inline const quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
