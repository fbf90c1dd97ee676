/*
 * Feeds the level text held in the program through a string stream; the path beside it opens no
 * file here.
 */
#include "app/game_scenes.h"

#include <sstream>
#include <string>

#include "app/builtin_levels_text.h"
#include "board/builtin_levels.h"
#include "scenes/game_scene_table.h"

namespace glissade {

void RegisterScenes(engine::SceneManager& scenes) {
    std::istringstream text{std::string(BuiltinLevelsText())};
    RegisterGameScenes(scenes, ReadBuiltinLevels(text, "assets/levels/builtin.txt"));
}

}  // namespace glissade
