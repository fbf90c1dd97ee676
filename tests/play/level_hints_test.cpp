/*
 * Checks what the coin tutorial and the level's coin label show for given coin counts, without
 * loading a scene. Each run makes a fresh host, puts the components on bare objects, writes the
 * count straight into a public field and drives a frame before reading the result. CreateObject is
 * given no host, so the Host is constructed before the first object.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "play/coin_tutorial.h"
#include "play/game_manager.h"
#include "play/level_stats.h"

namespace glissade {
namespace {

struct HintCase {
    int coins;
    bool handShown;
    bool swipeShown;
};

// The tutorial with its hand and swipe hints, reading the manager's coins.
CoinTutorial& MakeTutorial(GameManager& manager) {
    auto& tutorial = engine::CreateObject("Tutorial").AddComponent<CoinTutorial>();
    tutorial.gm = &manager;
    tutorial.hand = &engine::CreateObject("Hand");
    tutorial.swipe = &engine::CreateObject("Swipe");
    return tutorial;
}

// Both hints start as the first level shows them: the swipe hint, no hand.
TEST(CoinTutorial, ShowsTheHandFromTheFirstCoinAndHidesItAfterTheFourth) {
    // The last case jumps from the starting state straight to five coins. No frame with one to
    // four coins has hidden the swipe hint, so it is still up.
    const HintCase cases[] = {
        {0, false, true}, {1, true, false}, {4, true, false}, {5, false, true}};
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.coins);
        engine::Host host;
        engine::HeadlessDriver driver(host);
        auto& manager = engine::CreateObject("GameManager").AddComponent<GameManager>();
        CoinTutorial& tutorial = MakeTutorial(manager);
        tutorial.hand->SetActive(false);
        manager.coinsCollected = c.coins;
        driver.Frame();
        EXPECT_EQ(tutorial.hand->activeSelf(), c.handShown);
        EXPECT_EQ(tutorial.swipe->activeSelf(), c.swipeShown);
    }
}

TEST(CoinTutorial, TheHandGoesOnceTheFifthCoinIsTaken) {
    engine::Host host;
    engine::HeadlessDriver driver(host);
    auto& manager = engine::CreateObject("GameManager").AddComponent<GameManager>();
    CoinTutorial& tutorial = MakeTutorial(manager);
    // Counting up frame by frame passes the coins that hide the swipe hint, and the fifth does not
    // bring it back. So it ends hidden here, unlike in the five-coin case above.
    for (int coins = 1; coins <= 5; ++coins) {
        manager.coinsCollected = coins;
        driver.Frame();
    }
    EXPECT_FALSE(tutorial.hand->activeSelf());
    EXPECT_FALSE(tutorial.swipe->activeSelf());
}

TEST(LevelStats, ShowsItsOwnNumbersAndLogsOnceTheyMeet) {
    engine::Host host;
    engine::HeadlessDriver driver(host);
    engine::LogCapture log;
    engine::GameObject& label = engine::CreateObject("LevelStats");
    auto& stats = label.AddComponent<LevelStats>();
    stats.coinDisplay = &label.AddComponent<engine::Text>();
    stats.coinsCollected = 3;
    stats.goalUnlock = 5;
    driver.Frame();
    EXPECT_EQ(stats.coinDisplay->text, "Coins: 3\nUnlock Goal: 5");
    EXPECT_FALSE(log.Contains("unlocked goal"));
    stats.coinsCollected = 5;
    // Two frames at 5 of 5 give two log lines: the message comes on each frame the goal is met,
    // not just on the first.
    driver.Frames(2);
    EXPECT_EQ(stats.coinDisplay->text, "Coins: 5\nUnlock Goal: 5");
    EXPECT_EQ(log.Count("unlocked goal"), 2);
}

}  // namespace
}  // namespace glissade
