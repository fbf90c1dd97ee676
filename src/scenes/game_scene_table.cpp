/*
 * Fills the scene table: the fixed scenes take index and name from shared constants, and the
 * built-in levels follow in list order from kFirstBuiltInLevel. Each entry pairs these with a
 * function that builds the scene.
 */
#include "scenes/game_scene_table.h"

#include <cstddef>
#include <string>

#include "common/scene_ids.h"
#include "platform/core/scene_manager.h"
#include "scenes/block_introductions.h"
#include "scenes/builtin_level_scene.h"
#include "scenes/editor_scene.h"
#include "scenes/generated_level_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/random_user_level_scene.h"
#include "scenes/test_play_scene.h"

namespace glissade {

namespace {

constexpr MainMenuSettings kMainMenuOptions{.levelEditorButton = true, .userLevelButton = true};

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes,
                        const std::vector<BuiltinLevelEntry>& builtinLevels) {
    scenes.Register(kMainMenu.index, std::string(kMainMenu.name),
                    [] { BuildMainMenuScene(kMainMenuOptions); });
    RegisterRandomUserLevelScene(scenes);
    RegisterGeneratedLevelScenes(scenes);
    scenes.Register(kLevelEditor.index, std::string(kLevelEditor.name), BuildEditorScene);
    scenes.Register(kTestPlay.index, std::string(kTestPlay.name), BuildTestPlayScene);
    // One string serves every call to IntroduceNewKinds, made in level order; declared inside the
    // loop, it would start empty for each level.
    std::string seenKinds;
    for (std::size_t n = 0; n < builtinLevels.size(); ++n) {
        const BuiltinLevel level{
            .code = builtinLevels[n].code,
            .par = builtinLevels[n].par,
            .showsCoinHints = n == 0,
            .introduction = IntroduceNewKinds(builtinLevels[n].code, seenKinds),
            .isLast = n + 1 == builtinLevels.size(),
            .number = static_cast<int>(n) + 1};
        // The index and the name count differently: n = 0 gives kFirstBuiltInLevel and "Level 1".
        const int index = kFirstBuiltInLevel + static_cast<int>(n);
        // The lambda copies level, because the loop's local is gone once the iteration ends.
        scenes.Register(index, "Level " + std::to_string(n + 1),
                        [level] { BuildBuiltinLevelScene(level); });
    }
}

}  // namespace glissade
