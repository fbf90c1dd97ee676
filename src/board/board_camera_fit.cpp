#include "board/board_camera_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace glissade {

namespace {

constexpr engine::vec2 kBoardCells{12.0f, 17.0f};
// The board's middle: slot centres run from x = 5.5 to -5.5 and from z = -8 to 8.
constexpr engine::vec2 kBoardMiddle{0.0f, 0.0f};
constexpr float kFieldOfView = 60.0f;
constexpr float kBlockTop = 1.0f;

}  // namespace

engine::vec3 BoardCameraFit::FittedPosition(engine::vec2 screen) const {
    const auto* camera = GetComponent<engine::Camera>();
    const float fieldOfView = camera ? camera->fieldOfView : kFieldOfView;
    const engine::vec2 ratio = screen / glm::max(referenceSize, engine::vec2(1.0f));
    const float scale = std::min(ratio.x, ratio.y);
    const float freeBottom = bottomBand * scale;
    const float freeTop = screen.y - topBand * scale;
    const engine::vec2 free{screen.x, std::max(freeTop - freeBottom, 1.0f)};
    const engine::vec2 board = kBoardCells + 2.0f * margin;
    const float pixelsPerUnit = std::min(free.x / board.x, free.y / board.y);
    // The scale holds at the blocks' tops, the nearest to the camera and so the widest drawn.
    const float height =
        screen.y / (2.0f * std::tan(glm::radians(fieldOfView) / 2.0f) * pixelsPerUnit) + kBlockTop;
    // The free strip's middle, in pixels from the screen's middle (y up). The screen's right is
    // the world's -x and its top -z, so the camera moves the other way to show the board there.
    const float shiftUp = (freeBottom + freeTop) / 2.0f - screen.y / 2.0f;
    return {kBoardMiddle.x, height, kBoardMiddle.y + shiftUp / pixelsPerUnit};
}

void BoardCameraFit::LateUpdate() {
    transform().setPosition(FittedPosition(engine::vec2(engine::ScreenSize())));
}

}  // namespace glissade
