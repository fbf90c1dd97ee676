#pragma once

#include <string>

namespace glissade {

// One built-in level's scene.
struct BuiltinLevel {
    // The level's own code, laid into the slots as the scene is built.
    std::string code;
    // The swipes of its shortest solution: a win in that many earns three stars.
    int par = 0;
    // The first level teaches swiping and the coins with two hints.
    bool showsCoinHints = false;
    // What the block kinds this level shows first do, a line each; empty when it shows none.
    std::string introduction;
    // The last level's next-level button says that the levels have run out.
    bool isLast = false;
    // The level's number as the player counts, from 1; shown during the level and on its
    // victory panel.
    int number = 1;
};

// A built-in level: its board laid out from its own code, with the blocks dropping in, the
// camera, the volume that restarts the level when the cube leaves the board, the level screen
// (coin row, reset button, victory panel with next level and back to menu), the pause menu and
// the swipe detector.
void BuildBuiltinLevelScene(const BuiltinLevel& level);

}  // namespace glissade
