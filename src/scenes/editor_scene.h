#pragma once

namespace glissade {

// The level editor: the board of 204 slots with pointer targets, built from the stored
// "Seed"; the camera that two fingers zoom and pan; and the menu below the board with the
// block buttons, the place, remove and rotate tools, the reset-board, conditions and
// test-play buttons, and their windows.
void BuildEditorScene();

}  // namespace glissade
