#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace glissade {

// Keeps the whole board in view above a straight-down camera: every frame the camera's height
// and its place over the board are chosen so that the board's 12 x 17 cells, with a margin,
// fill as much as they can of the screen that the level's controls leave free, whatever the
// screen's shape. The bands are in the level canvas's units, which scale with the screen as
// the controls in them do.
class BoardCameraFit : public engine::Behaviour {
public:
    engine::vec2 referenceSize{540.0f, 960.0f};
    // The strips at the top (wallet, level name, restart and pause, the swipe count) and the
    // bottom (Undo, Hint and the hints between them) that the board must stay out of.
    float topBand = 140.0f;
    float bottomBand = 150.0f;
    // How far the controls at the top reach in from the left (wallet, level name) and from the
    // right (restart, pause, the swipe count): room a wide screen has beside the board.
    float leftBand = 290.0f;
    float rightBand = 324.0f;
    // World units left free around the board's cells.
    float margin = 0.25f;

    void LateUpdate() override;

    // Where the camera stands for a screen of the given size in pixels.
    engine::vec3 FittedPosition(engine::vec2 screen) const;
};

}  // namespace glissade
