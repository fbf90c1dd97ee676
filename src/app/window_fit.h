#pragma once

#include <glm/vec2.hpp>

namespace glissade {

// The window size to open: the wanted size when it fits into the usable area of the screen
// (less the window's frame), else the largest size of the same portrait shape that does.
glm::ivec2 FitWindowSize(glm::ivec2 wanted, glm::ivec2 usable, glm::ivec2 frame);

}  // namespace glissade
