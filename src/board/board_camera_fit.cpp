#include "board/board_camera_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace glissade {

namespace {

constexpr engine::vec2 kBoardCells{12.0f, 17.0f};
constexpr float kFieldOfView = 60.0f;
constexpr float kBlockTop = 1.0f;

// A part of the screen in pixels, y up.
struct Area {
    engine::vec2 min{0.0f};
    engine::vec2 max{0.0f};
};

}  // namespace

engine::vec3 BoardCameraFit::FittedPosition(engine::vec2 screen) const {
    const auto* camera = GetComponent<engine::Camera>();
    const float fieldOfView = camera ? camera->fieldOfView : kFieldOfView;
    const engine::vec2 ratio = screen / glm::max(referenceSize, engine::vec2(1.0f));
    const float scale = std::min(ratio.x, ratio.y);
    const engine::vec2 board = kBoardCells + 2.0f * margin;
    const auto pixelsPerUnit = [&board](const Area& area) {
        const engine::vec2 size = area.max - area.min;
        return std::max(std::min(size.x / board.x, size.y / board.y), 1e-3f);
    };
    // Between the top and bottom strips; or, on a screen wide enough, between the top corners'
    // controls and above the bottom strip, which gives a larger board in landscape.
    const Area between{{0.0f, bottomBand * scale}, {screen.x, screen.y - topBand * scale}};
    const Area beside{{leftBand * scale, bottomBand * scale},
                      {screen.x - rightBand * scale, screen.y}};
    const bool wide = beside.max.x > beside.min.x && pixelsPerUnit(beside) > pixelsPerUnit(between);
    const Area& free = wide ? beside : between;
    const float perUnit = pixelsPerUnit(free);
    // The scale holds at the blocks' tops, the nearest to the camera and so the widest drawn.
    const float height =
        screen.y / (2.0f * std::tan(glm::radians(fieldOfView) / 2.0f) * perUnit) + kBlockTop;
    // The free area's middle, in pixels from the screen's middle (y up). The screen's right is
    // the world's -x and its top -z, so the camera stands off the board's middle (the world's
    // origin) by as much the other way.
    const engine::vec2 shift = (free.min + free.max) / 2.0f - screen / 2.0f;
    return {shift.x / perUnit, height, shift.y / perUnit};
}

void BoardCameraFit::LateUpdate() {
    transform().setPosition(FittedPosition(engine::vec2(engine::ScreenSize())));
}

}  // namespace glissade
