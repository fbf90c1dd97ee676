/*
 * Builds the scene in which a level by another player is played. The dropping-play scene comes
 * first, because the steps after it look up its GameManager and victory panel. The level code is
 * read from the preferences twice, for the win booking and for the par, so it must be stored
 * before the scene is built. The panel's Next button and the Skip button each drive a
 * NextRandomLevel component of their own.
 */
#include "scenes/random_user_level_scene.h"

#include "art/sprite_names.h"
#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "menus/level_par.h"
#include "menus/menu_victory_buttons.h"
#include "menus/swipe_history.h"
#include "platform/core/scene_manager.h"
#include "platform/host/host.h"
#include "platform/ui/ui_builder.h"
#include "play/game_manager.h"
#include "play/win_booking.h"
#include "scenes/level_aids_ui.h"
#include "scenes/level_screen_ui.h"
#include "scenes/no_shared_level_ui.h"
#include "scenes/play_scene.h"
#include "scenes/ui_parts.h"
#include "shared_levels/level_queue_object.h"
#include "shared_levels/next_random_level.h"
#include "shared_levels/skip_button_holder.h"
#include "shared_levels/streak_display.h"

namespace glissade {

namespace {

// Below the pause menu, which must cover the skip button when it opens.
constexpr int kSessionCanvasOrder = 4;
constexpr engine::Color kLight{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kStripColor{0.12f, 0.14f, 0.18f, 0.7f};
constexpr engine::Color kNextColor{0.35f, 0.78f, 0.45f, 1.0f};
constexpr engine::Color kSkipColor{0.9f, 0.55f, 0.25f, 1.0f};
constexpr engine::vec2 kBottom{0.5f, 0.0f};
constexpr float kRowHeight = 76.0f;
constexpr float kButtonLabelSize = 30.0f;
// Small enough that the session line keeps to one line across the screen's width with every
// counter at three digits.
constexpr float kStreakLabelSize = 12.0f;
constexpr engine::vec2 kStreakStripSize{536.0f, 34.0f};
// The streak strip starts 12 units above the foot of its canvas and is 34 high, so its top edge is
// at 46. This offset lies 10 units above that; change it together with the strip.
constexpr float kUndoAboveStreak = 56.0f;

// The click handlers hold references to components on the victory panel itself, so the buttons, as
// children of that panel, go away with what they call.
void AddContinueButtons(engine::GameObject& victoryPanel) {
    auto& menu = victoryPanel.AddComponent<MenuVictoryButtons>();
    AddButton(victoryPanel, "VictoryMenuButton",
              Anchored(kBottom, {-150.0f, 22.0f}, {kRowHeight, kRowHeight}), sprites::kHome, kLight,
              [&menu] { menu.BackToMenu(); });
    auto& next = victoryPanel.AddComponent<NextRandomLevel>();
    // The pivot is the middle of the bottom edge: the home button spans -188 to -112 and this one
    // -75 to 175, which leaves 37 units between them.
    engine::GameObject& button = AddButton(victoryPanel, "NextLevelButton",
                                           Anchored(kBottom, {50.0f, 22.0f}, {250.0f, kRowHeight}),
                                           sprites::kPill, kNextColor, [&next] { next.Click(); });
    AddLabel(button, "Label", engine::FillParent(), "Next level", kButtonLabelSize, kLight);
    next.notReady = &BuildNoSharedLevelMessage(button);
}

void AddStreakLabel(engine::GameObject& canvas) {
    engine::GameObject& strip = AddImageElement(
        canvas, "StreakStrip", Anchored(kBottom, {0.0f, 12.0f}, kStreakStripSize), "", kStripColor);
    // StreakDisplay sits on the same object as the text, which starts empty.
    AddLabel(strip, "StreakLabel", engine::FillParent(), "", kStreakLabelSize, kLight)
        .gameObject()
        .AddComponent<StreakDisplay>();
}

void AddSkipButton(engine::GameObject& canvas) {
    // The holder is an object of its own, not the button or its child, so hiding the button leaves
    // the components that control it active.
    engine::GameObject& holder = engine::CreateObject("SkipButtonHolder");
    auto& skip = holder.AddComponent<NextRandomLevel>();
    engine::GameObject& button =
        AddButton(canvas, "SkipButton", Anchored(kBottom, {0.0f, 60.0f}, {220.0f, 66.0f}),
                  sprites::kPill, kSkipColor, [&skip] { skip.ClickFromSkip(); });
    AddLabel(button, "Label", engine::FillParent(), "Skip level", kButtonLabelSize, kLight);
    button.SetActive(false);
    holder.AddComponent<SkipButtonHolder>().skipButton = &button;
    // Can be set after the handler was made, since the handler refers to the component and not to
    // a copy of it.
    skip.notReady = &BuildNoSharedLevelMessage(button);
}

// As in a built-in level: the swipes against the par, found by the solver, and Undo, which
// stands above the streak line.
void AddLevelAids(engine::GameObject& levelCanvas) {
    engine::GameObject& aids = engine::CreateObject("SwipeHistory");
    auto& history = aids.AddComponent<SwipeHistory>();
    auto& par = aids.AddComponent<LevelPar>();
    par.code = engine::Prefs().GetString(prefkeys::kRandomSeed);
    par.counter = &AddSwipeCounter(levelCanvas, history, 0, kUndoAboveStreak);
}

}  // namespace

void BuildRandomUserLevelScene() {
    BuildDroppingPlayScene(WinMode::community);
    // The buttons play through the queue, whatever scene the game started in.
    CreateLevelQueueObject();
    // Must come after BuildDroppingPlayScene: the manager and its win booking are used from here
    // on.
    auto* manager = engine::FindObjectOfType<GameManager>();
    // The start button, the queue or a link has stored the level to be played.
    manager->winBooking->levelCode = engine::Prefs().GetString(prefkeys::kRandomSeed);
    if (manager->victoryPanel) {
        AddContinueButtons(*manager->victoryPanel);
        AddCoinsWon(*manager->victoryPanel, *manager->winBooking);
        // The aids go on the panel's parent, so they do not depend on the panel being shown.
        AddLevelAids(manager->victoryPanel->transform().parent()->gameObject());
    }
    engine::GameObject& canvas = engine::CreateCanvas("SessionCanvas", kSessionCanvasOrder);
    AddStreakLabel(canvas);
    AddSkipButton(canvas);
    // The scene is built in full either way; without a level to play, this screen is added to it.
    if (!HasSharedLevelToPlay()) BuildNoSharedLevelScreen();
}

void RegisterRandomUserLevelScene(engine::SceneManager& scenes) {
    scenes.Register(kRandomUserLevel.index, std::string(kRandomUserLevel.name),
                    BuildRandomUserLevelScene);
}

}  // namespace glissade
