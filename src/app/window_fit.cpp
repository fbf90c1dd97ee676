/*
 * Shrinks a window evenly until it fits beside its frame; without any room the wanted size stands.
 */
#include "app/window_fit.h"

#include <algorithm>
#include <cmath>

namespace glissade {

glm::ivec2 FitWindowSize(glm::ivec2 wanted, glm::ivec2 usable, glm::ivec2 frame) {
    const glm::ivec2 room = usable - frame;
    if (room.x <= 0 || room.y <= 0 || (wanted.x <= room.x && wanted.y <= room.y)) return wanted;
    // Wanting 1080 x 1920 in a room of 1900 x 960 gives min(1.76, 0.5) = 0.5, so 540 x 960.
    const double scale =
        std::min(static_cast<double>(room.x) / wanted.x, static_cast<double>(room.y) / wanted.y);
    return {std::max(1, static_cast<int>(std::floor(wanted.x * scale))),
            std::max(1, static_cast<int>(std::floor(wanted.y * scale)))};
}

}  // namespace glissade
