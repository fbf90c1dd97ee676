#pragma once

namespace glissade {

// A level played from its level code (the stored "Seed", or "RandomSeed" in the random user
// level): the board, decoded when the scene starts, the camera, the volume that encloses the
// board, the pause menu and the swipe detector.
void BuildPlayScene();

}  // namespace glissade
