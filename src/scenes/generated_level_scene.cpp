/*
 * Builds the daily and the endless scene through one shared routine. Each entry point creates a
 * GeneratedLevelPlay and fills in its seed and tier, which BuildLevel then uses to look the level
 * up, so they must be set first. The board is built before its surroundings, and the texts that
 * change later are handed to the play component as pointers. When no level is found the screen is
 * still built, but with a waiting line in place of the aids.
 */
#include "scenes/generated_level_scene.h"

#include <string>

#include "art/sprite_names.h"
#include "common/calendar_date.h"
#include "common/scene_ids.h"
#include "menus/daily_record.h"
#include "menus/generated_level_play.h"
#include "menus/level_maker.h"
#include "menus/menu_victory_buttons.h"
#include "menus/share_daily_result.h"
#include "menus/swipe_history.h"
#include "platform/host/host.h"
#include "play/game_manager.h"
#include "play/generator/daily_level.h"
#include "scenes/board_scene.h"
#include "scenes/builtin_level_layout.h"
#include "scenes/builtin_level_scene.h"
#include "scenes/level_aids_ui.h"
#include "scenes/level_scene_parts.h"
#include "scenes/level_screen_ui.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

constexpr engine::Color kLight{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kActionColor{0.35f, 0.78f, 0.45f, 1.0f};
constexpr engine::vec2 kBottom{0.5f, 0.0f};
constexpr engine::vec2 kCentre{0.5f, 0.5f};
// Height of both buttons in the victory row, and the home button's width too, which makes it
// square.
constexpr float kRowHeight = 76.0f;

// The lines in which the modes differ, put together by the caller: a climb at height 7 with a best
// of 12 gives "Height 7", "Best 12" and "Climbed!".
struct SceneText {
    std::string name;
    // The run of days, or the climb's best height.
    std::string record;
    std::string victoryTitle;
};

// Between the undo and hint buttons, clear of the board.
engine::Text& AddRecordLine(engine::GameObject& canvas, const std::string& line) {
    return AddLabel(canvas, "LevelRecord", Anchored(kBottom, {0.0f, 28.0f}, {280.0f, 40.0f}), line,
                    24.0f, kLight);
}

// Relies on the names "CoinsWon" and "Amount" that AddCoinsWon gives its objects. If either is
// missing the result is null, so a renaming there must be repeated here.
engine::Text* CoinsWonText(engine::GameObject& victoryPanel) {
    engine::Transform* amount = victoryPanel.transform().Find("CoinsWon");
    amount = amount ? amount->Find("Amount") : nullptr;
    return amount ? amount->gameObject().GetComponent<engine::Text>() : nullptr;
}

// The home button and the mode's own action, in the row of the built-in levels' buttons.
engine::Text& AddVictoryRow(engine::GameObject& victoryPanel, const char* name, const char* label,
                            std::function<void()> action) {
    // The home button's action keeps a reference to this component; both hang on the victory
    // panel.
    auto& buttons = victoryPanel.AddComponent<MenuVictoryButtons>();
    AddButton(victoryPanel, "VictoryMenuButton",
              Anchored(kBottom, {-150.0f, 22.0f}, {kRowHeight, kRowHeight}), sprites::kHome, kLight,
              [&buttons] { buttons.BackToMenu(); });
    engine::GameObject& button =
        AddButton(victoryPanel, name, Anchored(kBottom, {50.0f, 22.0f}, {250.0f, kRowHeight}),
                  sprites::kPill, kActionColor, std::move(action));
    // Returns the label and not the button, since the daily mode passes it on to ShareDailyResult.
    return AddLabel(button, "Label", engine::FillParent(), label, 30.0f, kLight);
}

// Only the daily mode gets a ShareDailyResult; the early return leaves play.share as it was for
// the climb.
void AddModeButton(engine::GameObject& victoryPanel, GeneratedLevelPlay& play) {
    if (play.mode == GeneratedLevelPlay::Mode::endless) {
        // Going on means loading the same scene again: its builder resumes the stored climb and
        // derives the next seed and tier from it.
        AddVictoryRow(victoryPanel, "NextLevelButton", "Next level",
                      [] { engine::Scenes().Load(kEndlessLevel.index); });
        return;
    }
    // The component comes before its button because the button's action refers to it; its label
    // can be set only once the row exists.
    auto& share = victoryPanel.AddComponent<ShareDailyResult>();
    share.label = &AddVictoryRow(victoryPanel, "ShareResultButton", ShareDailyResult::kLabel,
                                 [&share] { share.Share(); });
    play.share = &share;
}

// The board, the level screen and the level's aids, with the level laid out when it is made.
void BuildLevel(GeneratedLevelPlay& play, const SceneText& text) {
    // Null is an expected answer here: the board and the screen are built all the same, and only
    // the layout and the aids depend on the level.
    const GeneratedLevel* level = LevelMaker::Get().Find(play.seed, play.tier);
    BuildBoardScene({.slotColliders = false,
                     .decodeOnStart = false,
                     .winMode = play.mode == GeneratedLevelPlay::Mode::endless ? WinMode::endless
                                                                               : WinMode::daily});
    if (level)
        engine::CreateObject("LevelLayout").AddComponent<BuiltinLevelLayout>().code = level->code;
    engine::GameObject& victoryPanel = BuildLevelSurroundings();
    // The panel is a direct child of the level canvas, so its parent is where the name, the record
    // and the waiting line belong.
    engine::GameObject& canvas = victoryPanel.transform().parent()->gameObject();
    AddLevelName(canvas, text.name);
    play.screenRecord = &AddRecordLine(canvas, text.record);
    SetVictoryTitle(victoryPanel, text.victoryTitle);
    // The GameManager and its winBooking are dereferenced unchecked, so both must exist by now.
    AddCoinsWon(victoryPanel, *engine::FindObjectOfType<GameManager>()->winBooking);
    // Has to follow AddCoinsWon, which creates the text looked for here.
    play.coinsWon = CoinsWonText(victoryPanel);
    play.record = &AddLabel(victoryPanel, "VictoryRecord",
                            Anchored(kCentre, {0.0f, 45.0f}, {420.0f, 30.0f}), "", 24.0f, kLight);
    AddModeButton(victoryPanel, play);
    // Without a level, ready, par and history keep their initial values, and no counter, undo or
    // hint is added.
    if (!level) {
        play.status =
            &AddLabel(canvas, "MakingLevel", Anchored(kCentre, {0.0f, 0.0f}, {460.0f, 60.0f}),
                      "Making the level\u2026", 30.0f, kLight);
        return;
    }
    play.ready = true;
    play.par = level->grade.par;
    // AddLevelAids and the helpers it calls read just code and par, so number is a filler.
    AddLevelAids({.code = level->code, .par = level->grade.par, .number = 0}, victoryPanel);
    // Finds the SwipeHistory that AddLevelAids has just created; any earlier there would be none
    // of this scene's to find.
    play.history = engine::FindObjectOfType<SwipeHistory>();
}

GeneratedLevelPlay& CreatePlay(GeneratedLevelPlay::Mode mode) {
    auto& play = engine::CreateObject("GeneratedLevel").AddComponent<GeneratedLevelPlay>();
    play.mode = mode;
    return play;
}

}  // namespace

void BuildDailyLevelScene() {
    GeneratedLevelPlay& play = CreatePlay(GeneratedLevelPlay::Mode::daily);
    // Kept over the scene's reloads, so a fall after midnight replays the same day's level.
    play.daily = GeneratedLevelPlay::DailyToPlay();
    GeneratedLevelPlay::dailyChoice = play.daily;
    play.seed = DailySeed(play.daily.date);
    play.tier = kDailyTier;
    // The real date, which can be a day past play.daily.date: a level begun before midnight and
    // reloaded after it keeps its own day as the title, while the run is worked out as of today.
    const auto today = UtcDate(std::chrono::system_clock::now());
    BuildLevel(play, {DateText(play.daily.date), RunText(DailyRun(engine::Prefs(), today)),
                      "Daily complete!"});
}

void BuildEndlessLevelScene() {
    GeneratedLevelPlay& play = CreatePlay(GeneratedLevelPlay::Mode::endless);
    // Seed and tier both come from this one climb, so the level looked up matches the height
    // shown.
    play.climb = ResumeClimb(engine::Prefs());
    play.seed = LevelSeedOf(play.climb);
    play.tier = TierOf(play.climb);
    BuildLevel(play, {"Height " + std::to_string(play.climb.height),
                      "Best " + std::to_string(play.climb.best), "Climbed!"});
}

void RegisterGeneratedLevelScenes(engine::SceneManager& scenes) {
    scenes.Register(kDailyLevel.index, std::string(kDailyLevel.name), BuildDailyLevelScene);
    scenes.Register(kEndlessLevel.index, std::string(kEndlessLevel.name), BuildEndlessLevelScene);
}

}  // namespace glissade
