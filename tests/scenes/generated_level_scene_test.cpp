#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "common/calendar_date.h"
#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "common/swipe_drag.h"
#include "menus/daily_record.h"
#include "menus/endless_climb.h"
#include "menus/generated_level_play.h"
#include "menus/level_maker.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/open_preference_store.h"
#include "platform/prefs/prefs_test_support.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "play/generator/level_generator.h"
#include "play/player_movement.h"
#include "play/solver/board_model.h"
#include "play/solver/slide.h"
#include "play/solver/solver.h"
#include "scenes/game_scene_table.h"

namespace glissade::testing {
namespace {

constexpr float kFrame = 0.02f;
constexpr engine::vec2 kSwipeStart{270.0f, 480.0f};

// The game's scenes on a store on disk, so that a second run of the game finds what the first
// one kept.
class GeneratedLevelSceneTest : public ::testing::Test {
protected:
    GeneratedLevelSceneTest() { StartGame(); }

    void StartGame() {
        driver_.reset();
        host_.reset();
        host_ = std::make_unique<engine::Host>(
            engine::HostOptions{.prefs = engine::OpenPreferenceStore(dir_ / "prefs.sqlite3")});
        driver_ = std::make_unique<engine::HeadlessDriver>(*host_);
        RegisterGameScenes(host_->scenes(), {});
    }

    GeneratedLevelPlay& Play() { return *engine::FindObjectOfType<GeneratedLevelPlay>(); }

    // Opens the scene and waits for it to have its level on the board. Headless frames come
    // far faster than a display's, so each waits a moment for the maker's thread.
    GeneratedLevelPlay& OpenWhenMade(SceneId scene) {
        host_->LoadSceneNow(scene.index);
        driver_->Frame(kFrame);
        EXPECT_TRUE(driver_->RunUntil(
            [this] {
                if (!Play().ready) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return Play().ready;
            },
            60.0f, kFrame));
        return Play();
    }

    PlayerMovement& Cube() {
        return *engine::FindWithTag("Player")->GetComponent<PlayerMovement>();
    }

    bool WaitForRest() {
        return driver_->RunUntil(
            [this] {
                PlayerMovement& cube = Cube();
                return cube.isActiveAndEnabled() && cube.playerHasControl &&
                       glm::length(cube.rb->velocity()) <= cube.maxVelocityToMove;
            },
            10.0f, kFrame);
    }

    // Swipes the solver's shortest solution of the level on the board, as a player would.
    bool WinTheLevel() {
        GeneratedLevelPlay& play = Play();
        const GeneratedLevel* level = LevelMaker::Get().Find(play.seed, play.tier);
        if (!level) return false;
        const auto solution = FindShortestSolution(*BoardModel::FromLevelCode(level->code));
        for (Direction swipe : *solution) {
            if (!WaitForRest()) return false;
            driver_->Drag(kSwipeStart, SwipeDrag(swipe, 50.0f), 1, kFrame);
            driver_->Frames(3, kFrame);
        }
        const bool won = driver_->RunUntil(
            [] { return engine::FindObject("VictoryPanel") != nullptr; }, 10.0f, kFrame);
        driver_->Frame(kFrame);
        return won;
    }

    std::string Label(const char* name) {
        engine::GameObject* object = engine::FindObject(name);
        return object ? object->GetComponent<engine::Text>()->text : "(none)";
    }

    int Wallet() { return host_->prefs().GetInt(prefkeys::kCoinWallet, 0); }

    engine::testing::TempDir dir_;
    std::unique_ptr<engine::Host> host_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};

TEST_F(GeneratedLevelSceneTest, TheClimbGoesOnWhereItWasLeftAfterARestart) {
    // A climb of its own rather than one seeded by the clock, so every run plays the same levels.
    SaveClimb(host_->prefs(), Climb{.seed = 1});
    const std::uint64_t first = OpenWhenMade(kEndlessLevel).seed;
    EXPECT_EQ(Label("LevelName"), "Height 0");
    ASSERT_TRUE(WinTheLevel());
    EXPECT_EQ(Wallet(), 1);
    EXPECT_EQ(Label("VictoryRecord"), "Height 1  \u00b7  best 1");

    StartGame();
    GeneratedLevelPlay& resumed = OpenWhenMade(kEndlessLevel);
    const Climb climb = LoadClimb(host_->prefs(), 0);
    EXPECT_EQ(climb.height, 1);
    EXPECT_EQ(climb.step, 1);
    EXPECT_EQ(resumed.seed, LevelSeedOf(climb));
    EXPECT_NE(resumed.seed, first);
    EXPECT_EQ(Label("LevelName"), "Height 1");
    EXPECT_EQ(Label("LevelRecord"), "Best 1");
}

// The first way the cube falls off the board from its start, if there is one.
std::optional<Direction> FallFromStart(const std::string& code) {
    const BoardModel board = *BoardModel::FromLevelCode(code);
    for (Direction swipe : kMoves) {
        if (Slide(board, StartState(board), swipe).end == SlideEnd::fell) return swipe;
    }
    return std::nullopt;
}

// A fall counts against the climb's level; the scene starts again on the same level until the
// third fall in a row, which moves the climb on to a new one.
TEST_F(GeneratedLevelSceneTest, ThreeFallsInARowMoveTheClimbOnToANewLevel) {
    // A climb whose first level the cube can fall off at once.
    Climb start;
    while (!FallFromStart(GenerateLevel(LevelSeedOf(start), Tier::easy)->code))
        ++start.seed;
    SaveClimb(host_->prefs(), start);
    const std::uint64_t first = OpenWhenMade(kEndlessLevel).seed;
    ASSERT_EQ(first, LevelSeedOf(start));
    const Direction falls = *FallFromStart(GenerateLevel(first, Tier::easy)->code);
    for (int fall = 1; fall <= kLossesBeforeEasing; ++fall) {
        ASSERT_TRUE(WaitForRest());
        driver_->Drag(kSwipeStart, SwipeDrag(falls, 50.0f), 1, kFrame);
        driver_->RunFor(3.0f, kFrame);
        const Climb climb = LoadClimb(host_->prefs(), 0);
        EXPECT_EQ(climb.losses, fall % kLossesBeforeEasing);
        EXPECT_EQ(climb.step, fall / kLossesBeforeEasing);
        if (fall < kLossesBeforeEasing) {
            EXPECT_EQ(OpenWhenMade(kEndlessLevel).seed, first);
        }
    }
    EXPECT_NE(OpenWhenMade(kEndlessLevel).seed, first);
}

// The goal pays nothing of its own here: the day's five coins come once, however often the
// level is won.
TEST_F(GeneratedLevelSceneTest, TheDailyLevelPaysOnceAndKeepsItsResult) {
    GeneratedLevelPlay& play = OpenWhenMade(kDailyLevel);
    const auto date = play.daily.date;
    EXPECT_EQ(Label("LevelName"), DateText(date));
    ASSERT_TRUE(WinTheLevel());
    EXPECT_EQ(Wallet(), 5);
    ASSERT_TRUE(StoredDailyResult(host_->prefs(), date));
    EXPECT_EQ(StoredDailyResult(host_->prefs(), date)->stars, 3);
    EXPECT_EQ(Label("VictoryRecord"), "Run: 1 day");

    OpenWhenMade(kDailyLevel);
    ASSERT_TRUE(WinTheLevel());
    EXPECT_EQ(Wallet(), 5);
    EXPECT_EQ(host_->prefs().GetInt(std::string(prefkeys::kStarsPrefix) + "0", -1), -1)
        << "no built-in level's stars are written";
}

// The browser's way: no thread, a few milliseconds of each frame. The scene says the level is
// being made, then builds itself with the same level a thread would have made.
TEST_F(GeneratedLevelSceneTest, ASlicedLevelIsTheSameAndTheSceneWaitsForIt) {
    LevelMaker::Get().sliced = true;
    host_->LoadSceneNow(kDailyLevel.index);
    driver_->Frame(kFrame);
    EXPECT_EQ(Label("MakingLevel"), "Making the level\u2026");
    EXPECT_FALSE(Play().ready);
    ASSERT_TRUE(driver_->RunUntil([this] { return Play().ready; }, 600.0f, kFrame));
    GeneratedLevelPlay& play = Play();
    EXPECT_EQ(LevelMaker::Get().Find(play.seed, play.tier)->code,
              GenerateLevel(play.seed, play.tier)->code);
    EXPECT_EQ(engine::FindObject("MakingLevel"), nullptr);
}

}  // namespace
}  // namespace glissade::testing
