/*
 * Opens the community level scene in a simulated game and checks how it is built, how its buttons
 * count wins and skips, and what it says when there is no level to play. The preferences carry the
 * state from scene to scene: a button updates the counters, and the queue copies "NextLevel" to
 * "RandomSeed" and loads scene 3 again. Since the scene reads seed and counters as it is built,
 * the tests store them before Open.
 */
#include "scenes/random_user_level_scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/pause_state.h"
#include "platform/host/host.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"
#include "scenes/board_scene.h"
#include "scenes/scene_flow_fixture.h"
#include "shared_levels/next_level_queue.h"

namespace glissade::testing {
namespace {

// The game's scenes with no card service: the queue replays what "NextLevel" holds.
class RandomUserLevelSceneTest : public SceneFlowTest {
protected:
    // Opens the random level with a queue that has the code prepared.
    void OpenWithNext(const std::string& code) {
        // Stored before the queue exists, so that the queue finds a prepared level when it starts
        // in the frame below.
        host_.prefs().SetString("NextLevel", code);
        Open(3);
        engine::CreateObject("NextLevelQueue").AddComponent<NextLevelQueue>();
        driver_.Frame(kFrame);
    }

    // A click by the pointer at the centre of an element, where the player sees it.
    void ClickOn(const char* name) {
        // A drag of no length is a click, and it goes to whatever lies on top at that point. This
        // is how a test can show that a message covers a button.
        driver_.Drag(
            engine::ScreenRectOf(*Find(name).GetComponent<engine::RectTransform>()).centre(),
            {0.0f, 0.0f});
    }
    bool Shown(const char* name) {
        // False both for an object that does not exist and for one hidden by itself or by a
        // parent.
        engine::GameObject* object = engine::FindObject(name);
        return object && object->activeInHierarchy();
    }

    bool SkipShown() {
        engine::GameObject* skip = engine::FindObject("SkipButton");
        return skip && skip->activeInHierarchy();
    }

    const std::vector<BuiltinLevelEntry> levels = OneSwipeLevels();
};

TEST_F(RandomUserLevelSceneTest, TheSceneIsBuiltFromRandomSeed) {
    // "Seed" holds a different level, so that a scene built from the wrong key would show.
    host_.prefs().SetString("Seed", levels[2].code);
    host_.prefs().SetString("RandomSeed", levels[0].code);
    Open(3);
    ASSERT_TRUE(driver_.RunUntil([this] { return CubeTakesSwipes(); }, 10.0f, kFrame));
    EXPECT_EQ(SlotIndexAt(Cube().transform().position()), 48);
    EXPECT_NE(engine::FindObject("ResetButton"), nullptr);
    EXPECT_NE(engine::FindObject("PauseCanvas"), nullptr);
}

TEST_F(RandomUserLevelSceneTest, TheSkipButtonShowsBetweenSixtyAndSixtyTwoSeconds) {
    host_.prefs().SetString("RandomSeed", levels[0].code);
    Open(3);
    // The button appears at a periodic check after the delay, not at 60 s sharp. The two looks are
    // taken at 59.9 s and at 59.9 + 2.2 = 62.1 s.
    driver_.RunFor(59.9f, kFrame);
    EXPECT_FALSE(SkipShown());
    driver_.RunFor(2.2f, kFrame);
    EXPECT_TRUE(SkipShown());
}

TEST_F(RandomUserLevelSceneTest, TheLabelShowsTheSessionCounters) {
    // Three different values, so that counters swapped in the text would show. "CurrentResets" is
    // the number of skipped levels.
    host_.prefs().SetInt("CurrentResets", 2);
    host_.prefs().SetInt("CurrentStreak", 1);
    host_.prefs().SetInt("HighestStreak", 4);
    host_.prefs().SetString("RandomSeed", levels[0].code);
    Open(3);
    driver_.Frame(kFrame);
    EXPECT_EQ(Find("StreakLabel").GetComponent<engine::Text>()->text,
              "This session  -   Levels skipped: 2,   completed: 1,    highest streak: 4");
}

TEST_F(RandomUserLevelSceneTest, ContinuingAfterAWinCountsItAndPlaysThePreparedLevel) {
    host_.prefs().SetString("RandomSeed", levels[0].code);
    OpenWithNext(levels[1].code);
    ASSERT_TRUE(WinLevel());
    Click("NextLevelButton");
    // The scene index stays 3, because the win loads the same scene again; only the new
    // "RandomSeed" shows that the level has changed.
    EXPECT_EQ(AfterLoad(), 3);
    EXPECT_EQ(host_.prefs().GetInt("CurrentStreak"), 1);
    EXPECT_EQ(host_.prefs().GetInt("HighestStreak"), 1);
    EXPECT_EQ(host_.prefs().GetString("RandomSeed"), levels[1].code);
}

TEST_F(RandomUserLevelSceneTest, TheSkipButtonCountsASkip) {
    host_.prefs().SetString("RandomSeed", levels[0].code);
    OpenWithNext(levels[1].code);
    // The skip button has to be on screen before it can be pressed, which takes up to 62 s.
    driver_.RunFor(62.0f, kFrame);
    Click("SkipButton");
    EXPECT_EQ(AfterLoad(), 3);
    EXPECT_EQ(host_.prefs().GetInt("CurrentResets"), 1);
    EXPECT_EQ(host_.prefs().GetInt("CurrentStreak"), 0);
    // The load has built the scene anew, with the button hidden and its timer restarted.
    EXPECT_FALSE(SkipShown());
}

TEST_F(RandomUserLevelSceneTest, TheMenuButtonStartsASession) {
    // Left over from an earlier session; the menu button has to clear both.
    host_.prefs().SetInt("CurrentStreak", 3);
    host_.prefs().SetInt("CurrentResets", 2);
    host_.prefs().SetString("NextLevel", levels[1].code);
    Open(0);
    Click("UserLevelButton");
    EXPECT_EQ(AfterLoad(), 3);
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(host_.prefs().GetInt("CurrentStreak", -1), 0);
    EXPECT_EQ(host_.prefs().GetInt("CurrentResets", -1), 0);
    EXPECT_TRUE(host_.prefs().HasKey("HighestStreak"));
    EXPECT_EQ(host_.prefs().GetString("RandomSeed"), levels[1].code);
}

// A fresh install started in a community level has none to decode: the player is told so and
// led back to the menu instead of being left on an empty board.
TEST_F(RandomUserLevelSceneTest, WithoutALevelToPlayTheSceneSaysSoAndLeadsBackToTheMenu) {
    const struct {
        const char* stored;
        std::optional<std::string> randomSeed;
        bool told;
    } cases[] = {
        {"nothing (a fresh install)", std::nullopt, true},
        {"a cut code", levels[0].code.substr(0, 100), true},
        {"a code with a letter", "x" + levels[0].code.substr(1), true},
        {"a level", levels[0].code, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Clears what the case before left behind, so that the first case really has no
        // "RandomSeed". It has to come before Open, which reads the key.
        host_.prefs().DeleteAll();
        if (c.randomSeed) host_.prefs().SetString("RandomSeed", *c.randomSeed);
        Open(3);
        driver_.Frames(2, kFrame);
        EXPECT_EQ(Shown("NoSharedLevel"), c.told);
        if (!c.told) continue;
        EXPECT_EQ(Text("NoSharedLevel/Panel/Title"), "No shared level yet");
        // The pause button lies under the message, so this click must not reach it.
        ClickOn("PauseButton");
        driver_.Frame(kFrame);
        EXPECT_FALSE(pausePanelOpen.get()) << "the message covers the level's buttons";
        ClickOn("NoSharedLevelMenuButton");
        EXPECT_EQ(AfterLoad(), 0);
    }
}

// With no level prepared (none fetched yet, or the service out of reach) Community and the
// level's own buttons leave the player where they are, and say why.
TEST_F(RandomUserLevelSceneTest, ButtonsThatFindNoLevelReadySaySo) {
    // "NextLevel" is not stored in this test, so neither button has a level to start.
    Open(0);
    ClickOn("UserLevelButton");
    driver_.Frames(2, kFrame);
    EXPECT_EQ(host_.scenes().activeIndex(), 0);
    EXPECT_TRUE(Shown("NoSharedLevelMessage"));

    host_.prefs().SetString("RandomSeed", levels[0].code);
    Open(3);
    driver_.RunFor(62.0f, kFrame);
    ASSERT_TRUE(SkipShown());
    // The level itself can be played, so the message may come only with the press.
    EXPECT_FALSE(Shown("NoSharedLevelMessage"));
    ClickOn("SkipButton");
    driver_.Frames(2, kFrame);
    EXPECT_EQ(host_.scenes().activeIndex(), 3);
    EXPECT_TRUE(Shown("NoSharedLevelMessage"));
}

}  // namespace
}  // namespace glissade::testing
