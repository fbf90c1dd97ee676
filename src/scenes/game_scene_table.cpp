#include "scenes/game_scene_table.h"

#include <cstddef>
#include <string>

#include "menus/scene_indices.h"
#include "platform/core/scene_manager.h"
#include "scenes/builtin_level_scene.h"
#include "scenes/editor_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/random_user_level_scene.h"
#include "scenes/test_play_scene.h"

namespace glissade {

namespace {

constexpr MainMenuSettings kMainMenu{.levelEditorButton = true, .userLevelButton = true};

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes,
                        const std::vector<std::string>& builtinCodes) {
    scenes.Register(kMainMenuScene, "MainMenu", [] { BuildMainMenuScene(kMainMenu); });
    RegisterRandomUserLevelScene(scenes);
    scenes.Register(kLevelEditorScene, "LevelEditor", BuildEditorScene);
    scenes.Register(kTestPlayScene, "TestPlay", BuildTestPlayScene);
    for (std::size_t n = 0; n < builtinCodes.size(); ++n) {
        const BuiltinLevel level{.code = builtinCodes[n],
                                 .showsCoinHints = n == 0,
                                 .isLast = n + 1 == builtinCodes.size()};
        const int index = kFirstBuiltInLevel + static_cast<int>(n);
        scenes.Register(index, "Level " + std::to_string(n + 1),
                        [level] { BuildBuiltinLevelScene(level); });
    }
}

}  // namespace glissade
