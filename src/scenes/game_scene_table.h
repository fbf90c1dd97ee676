#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace glissade {

// Registers the main menu (scene 0) and one scene per built-in level code, in order, from
// scene 4 on. The level editor (1, "LevelEditor"), its test play (2) and the random user level
// (3, "RandomUserLevel") are registered by their own builders; the menu shows their buttons
// once the settings of BuildMainMenuScene say so.
void RegisterGameScenes(engine::SceneManager& scenes, const std::vector<std::string>& builtinCodes);

}  // namespace glissade
