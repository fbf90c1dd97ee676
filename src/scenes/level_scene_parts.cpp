#include "scenes/level_scene_parts.h"

#include "board/board_camera_fit.h"
#include "menus/locked_goal_notice.h"
#include "platform/host/host.h"
#include "platform/physics/box_collider.h"
#include "play/game_manager.h"
#include "play/out_of_bounds.h"
#include "play/swipe_events.h"
#include "scenes/board_scene.h"
#include "scenes/level_screen_ui.h"
#include "scenes/momentary_message_ui.h"
#include "scenes/pause_menu_ui.h"
#include "scenes/physics_layers.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

// Every cell of the 12 x 17 board and the cube standing on it; the cube leaves this volume
// only by sliding off the board.
constexpr engine::vec3 kBoardVolumeCentre{0.0f, 0.5f, 0.0f};
constexpr engine::vec3 kBoardVolumeSize{12.0f, 2.0f, 17.0f};
constexpr float kNoticeTextSize = 24.0f;

void BuildBoardVolume() {
    engine::GameObject& volume = engine::CreateObject("OutOfBounds");
    volume.setLayer(kTriggerLayer);
    volume.AddComponent<engine::Collider>(kBoardVolumeCentre, kBoardVolumeSize, true);
    volume.AddComponent<OutOfBounds>();
}

// A detector from an earlier scene goes on working; this one then removes itself.
void BuildSwipeDetector() {
    engine::CreateObject("SwipeDetector").AddComponent<SwipeEvents>();
}

// Above the bottom row of buttons, over the free strip below the board.
void AddLockedGoalNotice(engine::GameObject& levelCanvas, GameManager& gm) {
    engine::GameObject& notice =
        BuildMessagePanel(levelCanvas, "LockedGoalNotice", "",
                          Anchored({0.5f, 0.0f}, {0.0f, 96.0f}, {420.0f, 56.0f}), kNoticeTextSize);
    notice.GetComponent<engine::Image>()->raycastTarget = false;
    notice.SetActive(false);
    auto& says = levelCanvas.AddComponent<LockedGoalNotice>();
    says.gm = &gm;
    says.notice = &notice;
    says.text = notice.transform().Find("Text")->gameObject().GetComponent<engine::Text>();
}

}  // namespace

engine::GameObject& BuildLevelSurroundings() {
    BuildBoardCamera().AddComponent<BoardCameraFit>();
    BuildBoardVolume();
    const LevelScreen screen = BuildLevelScreen();
    engine::GameObject& victoryPanel = screen.victoryPanel;
    auto& gm = *engine::FindObjectOfType<GameManager>();
    gm.victoryPanel = &victoryPanel;
    gm.resetButton = &screen.resetButton;
    AddLockedGoalNotice(victoryPanel.transform().parent()->gameObject(), gm);
    BuildPauseMenu(victoryPanel);
    BuildSwipeDetector();
    return victoryPanel;
}

}  // namespace glissade
