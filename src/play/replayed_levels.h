#pragma once

#include "platform/core/run_static.h"

namespace glissade {

// Whether the built-in levels now played were chosen again from the level grid. The stored
// "Level" is one past its own value after every win; for a level already finished that
// would skip the next unplayed one, so while replaying a win only moves "Level" on to the
// level after the one won, and never back.
struct ReplayedLevels {
    static inline engine::RunStatic<bool> active{false};

    // "Level" after a win of the built-in level with this scene index.
    static int LevelAfterWin(int storedLevel, int sceneIndex) {
        if (!active.get()) return storedLevel + 1;
        return storedLevel > sceneIndex + 1 ? storedLevel : sceneIndex + 1;
    }
};

}  // namespace glissade
