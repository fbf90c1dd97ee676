#pragma once

namespace glissade {

// A strip of the board behind the menu: the cube, coins, walls and the goal on a few ground
// cells, drawn with the shared materials (so in the current palette), dropping in as the menu
// opens. Looks only: nothing on it plays.
void BuildMenuBoardDecoration();

}  // namespace glissade
