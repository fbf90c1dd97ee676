#include "scenes/main_menu_scene.h"

#include "ads_haptics/ad_manager.h"
#include "common/scene_ids.h"
#include "menus/menu_play.h"
#include "menus/paste_level_key.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "play/swipe_events.h"
#include "scenes/board_scene.h"
#include "scenes/game_manager_object.h"
#include "scenes/main_menu_ui.h"
#include "scenes/menu_board_decoration.h"
#include "scenes/menu_notice_ui.h"
#include "scenes/touch_indicator_ui.h"
#include "shared_levels/level_queue_object.h"

namespace glissade {

namespace {

constexpr engine::Color kMenuBackground{0.11f, 0.16f, 0.3f, 1.0f};

// Each keeps itself across scene loads; a copy made by a later visit to the menu removes
// itself and the first goes on working.
void BuildSurvivors() {
    engine::CreateObject("AdManager").AddComponent<AdManager>();
    engine::CreateObject("SwipeDetector").AddComponent<SwipeEvents>();
    CreateLevelQueueObject();
    BuildTouchIndicator();
}

// The notice shows with the menu, which is built again to show it.
void AddPasteLevelKey() {
    engine::CreateObject("PasteLevelKey").AddComponent<PasteLevelKey>().onRefused =
        [](const std::string& why) {
            NoticeOnNextMenu(why);
            engine::Scenes().Load(kMainMenuScene);
        };
}

}  // namespace

void BuildMainMenuScene(const MainMenuSettings& settings) {
    BuildGameManager();
    BuildBoardCamera().GetComponent<engine::Camera>()->backgroundColor = kMenuBackground;
    BuildMenuBoardDecoration();
    auto& menu = engine::CreateObject("MenuPlay").AddComponent<MenuPlay>();
    BuildMainMenuScreen(menu, settings);
    AddPasteLevelKey();
    BuildSurvivors();
}

}  // namespace glissade
