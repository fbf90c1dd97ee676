/*
 * Holds the drawable size for the whole process, clamped to at least one pixel each way.
 */
#include "platform/render/screen.h"

#include <glm/common.hpp>

namespace engine {

namespace {
glm::ivec2 screenSize{540, 960};
}  // namespace

glm::ivec2 ScreenSize() {
    return screenSize;
}

void SetScreenSize(glm::ivec2 pixels) {
    screenSize = glm::max(pixels, glm::ivec2(1));
}

}  // namespace engine
