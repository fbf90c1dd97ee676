/*
 * Checks the counters of a community session and the timer that reveals the skip button. A press
 * on one of the buttons writes the counters to the preferences, sets
 * SkipButtonHolder::timeAtLevelStart and asks the queue, if there is one, for the next level. The
 * label and the holder pick this state up when they are built. The start time is static and
 * outlives the scene's objects, so the timer tests press a button first to give it a known value.
 */
#include <gtest/gtest.h>

#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/ui/text.h"
#include "shared_levels/next_level_queue.h"
#include "shared_levels/next_random_level.h"
#include "shared_levels/skip_button_holder.h"
#include "shared_levels/streak_display.h"

namespace glissade {
namespace {

// No network: the queue has no client and replays what "NextLevel" holds.
class SessionStreaksTest : public ::testing::Test {
protected:
    SessionStreaksTest() : driver(host) {
        // The scenes build nothing, so a load shows only in the active index.
        for (int index = 0; index <= 3; ++index)
            host.scenes().Register(index, "Scene", [] {});
        buttons = &engine::CreateObject("Buttons").AddComponent<NextRandomLevel>();
        driver.Frame();
    }

    int Get(const char* key) { return host.prefs().GetInt(key); }

    engine::Host host;
    engine::HeadlessDriver driver;
    NextRandomLevel* buttons = nullptr;
};

TEST_F(SessionStreaksTest, AFreshSessionZeroesTheCountersAndKeepsTheHighest) {
    buttons->ClickFromMenu();
    EXPECT_EQ(Get("CurrentStreak"), 0);
    EXPECT_EQ(Get("CurrentResets"), 0);
    EXPECT_TRUE(host.prefs().HasKey("HighestStreak"));
    // The first press had to create the key; the second must leave a higher value alone.
    host.prefs().SetInt("HighestStreak", 7);
    buttons->ClickFromMenu();
    EXPECT_EQ(Get("HighestStreak"), 7);
}

TEST_F(SessionStreaksTest, CompletionsRaiseTheStreakAndSkipsLeaveIt) {
    host.prefs().SetInt("HighestStreak", 2);
    buttons->ClickFromMenu();
    // Traced from a highest streak of 2: the streak goes to 1, the skip leaves it there, and the
    // next completion makes it 2, which only equals the highest. The third makes it 3 and raises
    // the highest with it.
    buttons->Click();
    buttons->ClickFromSkip();
    buttons->Click();
    EXPECT_EQ(Get("HighestStreak"), 2);
    buttons->Click();
    EXPECT_EQ(Get("CurrentStreak"), 3);
    EXPECT_EQ(Get("CurrentResets"), 1);
    EXPECT_EQ(Get("HighestStreak"), 3);
    buttons->ClickFromMenu();
    EXPECT_EQ(Get("CurrentStreak"), 0);
    EXPECT_EQ(Get("HighestStreak"), 3);
}

TEST_F(SessionStreaksTest, AButtonStartsThePreparedLevelThroughTheQueue) {
    host.prefs().SetString("NextLevel", "prepared");
    engine::CreateObject("Queue").AddComponent<NextLevelQueue>();
    driver.Frame();
    buttons->ClickFromSkip();
    driver.Frame();
    EXPECT_EQ(host.scenes().activeIndex(), 3);
    EXPECT_EQ(host.prefs().GetString("RandomSeed"), "prepared");
}

TEST_F(SessionStreaksTest, APressWithNothingPreparedStillCountsAndRestartsTheTimer) {
    // Moves the clock away from zero, so that a restarted timer differs from one that was never
    // set.
    driver.RunFor(5.0f);
    buttons->ClickFromSkip();
    EXPECT_EQ(Get("CurrentResets"), 1);
    EXPECT_FLOAT_EQ(SkipButtonHolder::timeAtLevelStart.get(), engine::Time().time());
    // Without a queue no scene is loaded, and -1 means that none is active.
    EXPECT_EQ(host.scenes().activeIndex(), -1);
}

TEST_F(SessionStreaksTest, TheLabelShowsTheCountersAsTheSceneWasBuilt) {
    host.prefs().SetInt("CurrentResets", 2);
    host.prefs().SetInt("CurrentStreak", 4);
    host.prefs().SetInt("HighestStreak", 9);
    auto& label = engine::CreateObject("Streak");
    auto& text = label.AddComponent<engine::Text>();
    label.AddComponent<StreakDisplay>();
    driver.Frame();
    // Changed after the label was built: the text has to stay at 4, as it is not refreshed each
    // frame.
    host.prefs().SetInt("CurrentStreak", 5);
    driver.Frame();
    EXPECT_EQ(text.text,
              "This session  -   Levels skipped: 2,   completed: 4,    highest streak: 9");
}

class SkipButtonTest : public SessionStreaksTest {
protected:
    // Builds the random level scene's holder with its hidden button.
    engine::GameObject& BuildHolder() {
        auto& button = engine::CreateObject("SkipButton");
        button.SetActive(false);
        auto& holder = engine::CreateObject("SkipHolder").AddComponent<SkipButtonHolder>();
        // Set before the frame in which the holder starts.
        holder.skipButton = &button;
        driver.Frame();
        return button;
    }
    void Restart(engine::GameObject& holderButton) {
        // The frame below carries out the destruction, so that the next holder does not meet the
        // old one. The static start time stays as it was.
        engine::Destroy(*engine::FindObject("SkipHolder"));
        engine::Destroy(holderButton);
        driver.Frame();
    }
};

TEST_F(SkipButtonTest, ShownAtTheFirstCheckAfterTheDelay) {
    driver.RunFor(3.0f);
    buttons->ClickFromMenu();
    auto& button = BuildHolder();
    const float start = engine::Time().time();
    ASSERT_TRUE(driver.RunUntil([&] { return button.activeSelf(); }, 70.0f));
    const float shownAfter = engine::Time().time() - start;
    EXPECT_GE(shownAfter, 60.0f);
    // 60 s of delay, up to 2 s until the next check, and a little for the frame length.
    EXPECT_LE(shownAfter, 62.1f);
}

TEST_F(SkipButtonTest, ARestartWithinTheDelayKeepsTheTimer) {
    driver.RunFor(1.0f);
    buttons->ClickFromMenu();
    const float start = engine::Time().time();
    // This holder is dropped at once and 30 s pass without one. The second holder must count from
    // the press, not from its own start.
    Restart(BuildHolder());
    driver.RunFor(30.0f);
    auto& button = BuildHolder();
    ASSERT_TRUE(driver.RunUntil([&] { return button.activeSelf(); }, 70.0f));
    EXPECT_GE(engine::Time().time() - start, 60.0f);
    EXPECT_LE(engine::Time().time() - start, 62.2f);
}

TEST_F(SkipButtonTest, ARestartAfterTheDelayStartsTheTimerAgain) {
    driver.RunFor(1.0f);
    buttons->ClickFromMenu();
    auto& first = BuildHolder();
    // 61 s is past the delay, so the next holder has to begin a new 60 s although no button was
    // pressed.
    driver.RunFor(61.0f);
    Restart(first);
    const float restart = engine::Time().time();
    auto& button = BuildHolder();
    ASSERT_TRUE(driver.RunUntil([&] { return button.activeSelf(); }, 70.0f));
    EXPECT_GE(engine::Time().time() - restart, 60.0f);
    EXPECT_LE(engine::Time().time() - restart, 62.1f);
}

}  // namespace
}  // namespace glissade
