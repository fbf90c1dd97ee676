#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The size of the drawable area in pixels. The window keeps it up to date; headless runs
// keep the portrait default unless a test sets another.
glm::ivec2 ScreenSize();
void SetScreenSize(glm::ivec2 pixels);

}  // namespace engine
