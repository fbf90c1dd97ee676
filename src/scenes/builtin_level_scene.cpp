/*
 * Puts a built-in level's scene together from its BuiltinLevel record. The board comes first
 * because it creates the GameManager and the WinBooking that the later steps look up, and the
 * surroundings come next because they return the victory panel. The panel's parent is the level's
 * canvas, to which the name, the introduction and the coin hints are added.
 */
#include "scenes/builtin_level_scene.h"

#include <string>

#include "common/scene_ids.h"
#include "platform/host/host.h"
#include "play/game_manager.h"
#include "play/win_booking.h"
#include "scenes/block_introductions.h"
#include "scenes/board_scene.h"
#include "scenes/builtin_level_layout.h"
#include "scenes/coin_hints_ui.h"
#include "scenes/level_aids_ui.h"
#include "scenes/level_scene_parts.h"
#include "scenes/level_screen_ui.h"
#include "scenes/victory_buttons_ui.h"

namespace glissade {

void BuildBuiltinLevelScene(const BuiltinLevel& level) {
    // Laid out from the scene's own code: a stored "Seed" must not replace the level.
    BuildBoardScene({.slotColliders = false, .decodeOnStart = false, .winMode = WinMode::builtIn});
    WinBooking& booking = *engine::FindObjectOfType<GameManager>()->winBooking;
    // Level numbers count from 1, so level 1 has the scene index kFirstBuiltInLevel and level 3
    // the one two further on.
    booking.sceneIndex = kFirstBuiltInLevel + level.number - 1;
    booking.levelNumber = level.number;
    // The code can be set after the component is added, since Awake runs only once the scene's
    // slots are listening.
    engine::CreateObject("LevelLayout").AddComponent<BuiltinLevelLayout>().code = level.code;
    engine::GameObject& victoryPanel = BuildLevelSurroundings();
    AddVictoryButtons(victoryPanel, level.isLast);
    const std::string name = "Level " + std::to_string(level.number);
    AddLevelName(victoryPanel.transform().parent()->gameObject(), name);
    SetVictoryTitle(victoryPanel, name + " complete!");
    AddCoinsWon(victoryPanel, booking);
    AddLevelAids(level, victoryPanel);
    if (!level.introduction.empty()) {
        AddBlockIntroduction(victoryPanel.transform().parent()->gameObject(), level.introduction);
    }
    if (level.showsCoinHints) {
        auto* gm = engine::FindObjectOfType<GameManager>();
        AddCoinHints(victoryPanel.transform().parent()->gameObject(), *gm);
    }
}

}  // namespace glissade
