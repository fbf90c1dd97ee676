#pragma once

#include "play/win_booking.h"

namespace glissade {

// A level played from its level code (the stored "Seed", or "RandomSeed" in the random user
// level): the board, decoded when the scene starts, the camera, the volume that encloses the
// board and restarts the level when the cube leaves it, the level screen with its coin row,
// reset button and victory panel, the pause menu and the swipe detector; its wins are booked
// by the mode's rules.
void BuildPlayScene(WinMode winMode);

// The same, with the blocks dropping in and the cube held until they land, as a player sees
// every level start.
void BuildDroppingPlayScene(WinMode winMode);

}  // namespace glissade
