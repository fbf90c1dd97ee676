#pragma once

#include <vector>

#include "board/builtin_levels.h"

namespace engine {
class SceneManager;
}

namespace glissade {

// Registers the main menu (scene 0), the level editor (1, "LevelEditor"), its test play (2),
// the random user level (3, "RandomUserLevel") and one scene per built-in level, in order,
// from scene 4 on.
void RegisterGameScenes(engine::SceneManager& scenes,
                        const std::vector<BuiltinLevelEntry>& builtinLevels);

}  // namespace glissade
