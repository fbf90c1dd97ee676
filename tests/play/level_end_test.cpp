/*
 * Plays short levels up to the win, or to the fall off the board, and checks what follows: the
 * booking in the preferences, the victory panel, the goal's look, the coin icons, the vibrations
 * and the dissolving cube. A test stores a level code in the preferences, loads a scene that is
 * built from it, swipes, and runs frames until the state it waits for is reached. Scene kPlayScene
 * always plays in test mode, while kModeScene is built for whatever mode_ holds when it loads.
 * Timing is counted in game time at kFrame per frame, so the checks do not depend on the speed of
 * the machine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/recording_services.h"
#include "platform/ui/button.h"
#include "play/coin_display.h"
#include "play/game_manager.h"
#include "play/goal.h"
#include "play/swipe_events.h"
#include "play/win_booking.h"
#include "play_fixture.h"

namespace glissade::testing {
namespace {

// A play scene whose wins are booked by the mode under test.
constexpr int kModeScene = 10;

// Row 4: the cube in column 1, five coins in columns 2 to 6 and the goal in column 8, so one
// swipe right collects every coin and enters the open goal.
CodeBuilder WinningRow() {
    // With these columns the cube starts in slot 49, the goal is slot 56 and the wall is slot 59.
    CodeBuilder code;
    code.Put(Row4(1), kCube).Put(Row4(8), kGoal).Put(Row4(11), kWall);
    for (int column = 2; column <= 6; ++column)
        code.Put(Row4(column), kCoin);
    return code;
}

// Adds a scene with a selectable win mode to the play fixture, along with shortcuts to the objects
// a win changes. The shortcuts look their object up on each call, because loading a scene replaces
// the objects; a reference kept across a load would dangle.
class LevelEndTest : public PlayTest {
protected:
    LevelEndTest() {
        // The builder runs at each load, not here, so it reads the mode_ of that moment. Set mode_
        // before StartIn, or the scene is built for the previous mode.
        host_.scenes().Register(kModeScene, "ModeScene", [this] {
            BuildPlayScene(mode_);
            WinBooking& booking = *Manager().winBooking;
            booking.sceneIndex = kModeScene;
            // The booking must carry the same code that the tests pass to WonLevelKey, or a level
            // marked as won before would not be recognised.
            booking.levelCode = WinningRow().str();
        });
    }

    // Both keys are written before the load, since the scene is built during it. The 0.2 s that
    // follow are ten frames for the board to settle.
    void StartIn(int scene, const CodeBuilder& code) {
        host_.prefs().SetString("Seed", code.str());
        host_.prefs().SetString("RandomSeed", code.str());
        host_.LoadSceneNow(scene);
        driver_.RunFor(0.2f, kFrame);
    }

    GameManager& Manager() {
        return *engine::FindObject("GameManager")->GetComponent<GameManager>();
    }
    Goal& TheGoal() { return *engine::FindObjectOfType<Goal>(); }
    engine::Material& GoalLook() {
        return TheGoal().GetComponent<engine::MeshRenderer>()->material();
    }
    engine::Material& CubeBody() {
        // Index 1 is the second renderer found under the cube, so this depends on the order in
        // which the cube's parts are built.
        return Cube().gameObject().GetComponentsInChildren<engine::MeshRenderer>()[1]->material();
    }
    engine::GameObject& VictoryPanel() { return *Manager().victoryPanel; }
    // Frames until the cube has entered the open goal; the game time of that frame.
    double RunUntilWon() {
        // A goal not entered within 10 s of game time is recorded as a failure, yet the time is
        // still returned and the test goes on to its own checks.
        EXPECT_TRUE(driver_.RunUntil([this] { return TheGoal().triggered; }, 10.0f, kFrame));
        return host_.clock().timeExact();
    }
    int VisibleCoinIcons() {
        CoinDisplay& row = *engine::FindObject("CoinDisplay")->GetComponent<CoinDisplay>();
        int shown = 0;
        for (engine::GameObject* icon : {row.coin1, row.coin2, row.coin3, row.coin4, row.coin5})
            shown += icon->activeSelf() ? 1 : 0;
        return shown;
    }

    engine::LogCapture log_;
    // Read by the builder of kModeScene only; kPlayScene ignores it.
    WinMode mode_ = WinMode::builtIn;
};

// One win in one mode: the preferences it starts from and the values expected after it.
struct BookingCase {
    WinMode mode;
    // Without a value the wallet key is not written at all, so the first payment has to start from
    // nothing.
    std::optional<int> walletBefore;
    // The level's code was won before.
    bool wonBefore;
    int levelAfter;
    int walletAfter;
    // Stands for both the number of log lines about a completed level and the value of GamesTotal.
    int gamesCounted;
};

// "Level" starts at 7, the scene's own level, in every case.
TEST_F(LevelEndTest, AWinIsBookedByTheModesRulesAndNeverInTheEditor) {
    // A paying win adds 5 to the wallet, so 10 becomes 15 and a missing wallet becomes 5. Only the
    // built-in mode moves "Level" on, from 7 to 8. Community and link levels pay unless won
    // before, and only the editor leaves the game uncounted.
    const BookingCase cases[] = {
        {WinMode::builtIn, 10, false, 8, 15, 1},  {WinMode::builtIn, std::nullopt, false, 8, 5, 1},
        {WinMode::testPlay, 10, false, 7, 10, 1}, {WinMode::community, 10, false, 7, 15, 1},
        {WinMode::community, 10, true, 7, 10, 1}, {WinMode::link, 10, false, 7, 15, 1},
        {WinMode::link, 10, true, 7, 10, 1},      {WinMode::daily, 10, false, 7, 10, 1},
        {WinMode::endless, 10, false, 7, 10, 1},  {WinMode::editor, 10, false, 7, 10, 0},
    };
    for (const BookingCase& c : cases) {
        SCOPED_TRACE(std::string(WinRulesOf(c.mode).name) + (c.wonBefore ? ", won before" : ""));
        // Each case starts from empty preferences; otherwise the wallet, the game count and the
        // won mark of the case before would carry over.
        host_.prefs().DeleteAll();
        host_.prefs().SetInt("Level", 7);
        if (c.walletBefore) host_.prefs().SetInt("CoinWallet", *c.walletBefore);
        if (c.wonBefore) host_.prefs().SetInt(WonLevelKey(WinningRow().str()), 1);
        // The capture spans the whole test, so it is emptied to count the lines of this case
        // alone.
        log_.Clear();
        mode_ = c.mode;
        StartIn(kModeScene, WinningRow());
        Swipe(Direction::right);
        RunUntilWon();
        // One more frame runs after the entry before the booking is read.
        driver_.Frame(kFrame);
        EXPECT_EQ(host_.prefs().GetInt("Level", 0), c.levelAfter);
        // The default of -1 tells a wallet that was never written from one that holds 0.
        EXPECT_EQ(host_.prefs().GetInt("CoinWallet", -1), c.walletAfter);
        EXPECT_EQ(log_.Count("level complete. next level: " + std::to_string(c.levelAfter)),
                  c.gamesCounted);
        EXPECT_EQ(host_.prefs().GetInt("GamesTotal", 0), c.gamesCounted);
    }
}

// A Community level or a link pays for its first win only, however often it is won.
TEST_F(LevelEndTest, ASharedLevelWonAgainPaysNothing) {
    mode_ = WinMode::community;
    // The preferences are kept between the rounds. The first win pays and marks the code as won,
    // the next two pay nothing, yet all three count as games.
    for (int play = 0; play < 3; ++play) {
        StartIn(kModeScene, WinningRow());
        Swipe(Direction::right);
        RunUntilWon();
        driver_.Frame(kFrame);
    }
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet", 0), WinBooking::kCoinsForAWin);
    EXPECT_EQ(host_.prefs().GetInt("GamesTotal", 0), 3);
}

TEST_F(LevelEndTest, TheVictoryPanelFollowsTwoSecondsAfterTheEntry) {
    StartIn(kPlayScene, WinningRow());
    EXPECT_FALSE(VictoryPanel().activeSelf());
    Swipe(Direction::right);
    const double entry = RunUntilWon();
    // Stops in the first frame at or past 1.95 s, when the panel must still be hidden. Four more
    // frames add 0.08 s and so pass the 2 s mark, which pins the delay to a narrow window.
    driver_.RunUntil([&] { return host_.clock().timeExact() >= entry + 1.95; }, 3.0f, kFrame);
    EXPECT_FALSE(VictoryPanel().activeSelf());
    driver_.Frames(4, kFrame);
    EXPECT_TRUE(VictoryPanel().activeSelf());
}

// The cube is held centred on the goal, takes no swipes, and the reset button is dead.
TEST_F(LevelEndTest, AfterTheWinTheCubeStaysInTheGoalAndNothingResetsTheLevel) {
    StartIn(kPlayScene, WinningRow());
    Swipe(Direction::right);
    RunUntilWon();
    driver_.RunFor(0.5f, kFrame);
    // The cube's centre rests half a unit above the slot's centre. The comparison is exact, so
    // even a slight drift fails.
    const engine::vec3 held = SlotCentre(Row4(8)) + engine::vec3(0.0f, 0.5f, 0.0f);
    EXPECT_EQ(CubePosition(), held);
    for (Direction swipe : {Direction::left, Direction::up, Direction::right}) {
        Swipe(swipe);
        driver_.RunFor(0.3f, kFrame);
        EXPECT_EQ(CubePosition(), held);
    }
    // A reset would build a new cube. The address is kept only to be compared below and is never
    // followed.
    engine::GameObject* cube = &Cube().gameObject();
    engine::FindObject("ResetButton")->GetComponent<engine::Button>()->Click();
    driver_.Frames(2, kFrame);
    EXPECT_EQ(&Cube().gameObject(), cube);
}

TEST_F(LevelEndTest, ALockedGoalLetsTheCubeSlideThrough) {
    // The goal comes before the coins: it is still locked when the cube crosses it.
    CodeBuilder code;
    code.Put(Row4(1), kCube).Put(Row4(3), kGoal).Put(Row4(11), kWall);
    for (int column = 4; column <= 8; ++column)
        code.Put(Row4(column), kCoin);
    StartIn(kPlayScene, code);
    Play("r");
    // The wall in column 11 stops the cube in column 10, beyond the goal in column 3 and the coins
    // in columns 4 to 8.
    EXPECT_EQ(CubeSlot(), Row4(10));
    EXPECT_EQ(Manager().coinsCollected, 5);
    EXPECT_FALSE(TheGoal().triggered);
    EXPECT_FALSE(TheGoal().currentlyEnding);
    EXPECT_TRUE(Cube().playerHasControl);
    // Even a locked goal notes the cube that crossed it, without ending the level.
    EXPECT_EQ(TheGoal().player.get(), &Cube().gameObject());
    // Open now: going back enters it.
    Swipe(Direction::left);
    RunUntilWon();
}

TEST_F(LevelEndTest, TheGoalIsRedWhileLockedAndOpensInTheFrameOfTheFifthCoin) {
    // StartIn is not used here because its ten frames would already have turned the goal red.
    // After a single frame the goal's own colour can still be read.
    host_.prefs().SetString("Seed", WinningRow().str());
    host_.LoadSceneNow(kPlayScene);
    driver_.Frame(kFrame);
    const engine::Color own = GoalLook().GetColor("_Color1");
    driver_.RunFor(0.1f, kFrame);
    EXPECT_EQ(GoalLook().GetColor("_Color1"), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The goal's own colour is kept aside while red covers it.
    EXPECT_EQ(Manager().colorCache, own);
    engine::GameObject& beam = *TheGoal().beam;
    EXPECT_FALSE(beam.activeSelf());

    Swipe(Direction::right);
    // The fourth coin must not open the goal; the check falls in the frame where the count reaches
    // 4.
    driver_.RunUntil([this] { return Manager().coinsCollected == 4; }, 5.0f, kFrame);
    EXPECT_EQ(GoalLook().GetColor("_Color1"), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    driver_.RunUntil([this] { return Manager().coinsCollected == 5; }, 5.0f, kFrame);
    // No frame runs between seeing the fifth coin and this check, so the goal has to open in that
    // same frame. The cube is then still short of the goal, which lies two columns past the last
    // coin.
    EXPECT_EQ(GoalLook().GetColor("_Color1"), kOpenGoalColor)
        << "an open goal looks like a stopper";
    EXPECT_TRUE(TheGoal().active);
    EXPECT_TRUE(beam.activeSelf());
}

TEST_F(LevelEndTest, TheCoinRowShowsOneIconPerCoinCollected) {
    for (int coins = 0; coins <= 5; ++coins) {
        SCOPED_TRACE(coins);
        CodeBuilder code;
        // There is no goal, so the cube always runs on to column 10 and the level does not end.
        // With five coins the last lies in column 7, still before the wall.
        code.Put(Row4(1), kCube).Put(Row4(11), kWall);
        for (int c = 0; c < coins; ++c)
            code.Put(Row4(3 + c), kCoin);
        StartIn(kPlayScene, code);
        // A new load must start with an empty row, even after a round that lit some icons.
        EXPECT_EQ(VisibleCoinIcons(), 0);
        Play("r");
        EXPECT_EQ(Manager().coinsCollected, coins);
        EXPECT_EQ(VisibleCoinIcons(), coins);
    }
}

TEST_F(LevelEndTest, CoinsAndTheGoalVibrateOnlyWhenVibrationIsAllowed) {
    engine::RecordingHaptics haptics;
    for (int allowed : {1, 0}) {
        SCOPED_TRACE(allowed);
        // The recorder outlives both rounds, so the six entries of the first must go before the
        // second expects none.
        haptics.vibrations.clear();
        // The detector survives scene loads and reads the setting once; set it as it would.
        host_.prefs().SetInt("vibrate", allowed);
        SwipeEvents::SetVibration(allowed == 1);
        StartIn(kPlayScene, WinningRow());
        Swipe(Direction::right);
        RunUntilWon();
        driver_.Frame(kFrame);
        // Five coins and the goal give six vibrations of 50 each; when vibration is off the list
        // must be empty.
        const std::vector<std::int64_t> expected =
            allowed ? std::vector<std::int64_t>(6, 50) : std::vector<std::int64_t>{};
        EXPECT_EQ(haptics.vibrations, expected);
    }
}

// One way for the cube to end, and the direction its material must then dissolve in.
struct DissolveCase {
    const char* name;
    CodeBuilder code;
    Direction swipe;
    engine::vec4 direction;
};

// Left is +x on the board, so a cube going left dissolves along +x.
TEST_F(LevelEndTest, TheCubeDissolvesTheWayItWasGoing) {
    CodeBuilder winLeft;
    winLeft.Put(Row4(10), kCube).Put(Row4(3), kGoal);
    for (int column = 5; column <= 9; ++column)
        winLeft.Put(Row4(column), kCoin);
    // The second board has no wall to the right of the cube, so it slides over the edge. Together
    // the cases cover both ends of a level and both signs of x.
    const DissolveCase cases[] = {
        {"won sliding left", winLeft, Direction::left, {1.0f, 0.0f, 0.0f, 0.0f}},
        {"fell off sliding right",
         CodeBuilder().Put(Row4(8), kCube),
         Direction::right,
         {-1.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const DissolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(kPlayScene, c.code);
        Swipe(c.swipe);
        // Losing control marks the end in both cases, whether the cube was won or fell.
        driver_.RunUntil([this] { return !Cube().playerHasControl; }, 5.0f, kFrame);
        driver_.RunFor(0.1f, kFrame);
        EXPECT_EQ(CubeBody().GetVector("_direction"), c.direction);
        // Sampled 0.1 s after the end and again 0.5 s later. The value must have started, must
        // still be growing and must not have reached 1 by then.
        const float early = CubeBody().GetFloat("_Destruction");
        driver_.RunFor(0.5f, kFrame);
        const float later = CubeBody().GetFloat("_Destruction");
        EXPECT_GT(early, 0.0f);
        EXPECT_GT(later, early);
        EXPECT_LT(later, 1.0f);
    }
}

}  // namespace
}  // namespace glissade::testing
