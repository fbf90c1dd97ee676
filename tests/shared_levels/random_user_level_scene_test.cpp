#include "scenes/random_user_level_scene.h"

#include <gtest/gtest.h>

#include "platform/host/host.h"
#include "platform/ui/text.h"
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
        host_.prefs().SetString("NextLevel", code);
        Open(3);
        engine::CreateObject("NextLevelQueue").AddComponent<NextLevelQueue>();
        driver_.Frame(kFrame);
    }

    bool SkipShown() {
        engine::GameObject* skip = engine::FindObject("SkipButton");
        return skip && skip->activeInHierarchy();
    }

    const std::vector<BuiltinLevelEntry> levels = OneSwipeLevels();
};

TEST_F(RandomUserLevelSceneTest, TheSceneIsBuiltFromRandomSeed) {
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
    driver_.RunFor(59.9f, kFrame);
    EXPECT_FALSE(SkipShown());
    driver_.RunFor(2.2f, kFrame);
    EXPECT_TRUE(SkipShown());
}

TEST_F(RandomUserLevelSceneTest, TheLabelShowsTheSessionCounters) {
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
    EXPECT_EQ(AfterLoad(), 3);
    EXPECT_EQ(host_.prefs().GetInt("CurrentStreak"), 1);
    EXPECT_EQ(host_.prefs().GetInt("HighestStreak"), 1);
    EXPECT_EQ(host_.prefs().GetString("RandomSeed"), levels[1].code);
}

TEST_F(RandomUserLevelSceneTest, TheSkipButtonCountsASkip) {
    host_.prefs().SetString("RandomSeed", levels[0].code);
    OpenWithNext(levels[1].code);
    driver_.RunFor(62.0f, kFrame);
    Click("SkipButton");
    EXPECT_EQ(AfterLoad(), 3);
    EXPECT_EQ(host_.prefs().GetInt("CurrentResets"), 1);
    EXPECT_EQ(host_.prefs().GetInt("CurrentStreak"), 0);
    EXPECT_FALSE(SkipShown());
}

TEST_F(RandomUserLevelSceneTest, TheMenuButtonStartsASession) {
    host_.prefs().SetInt("CurrentStreak", 3);
    host_.prefs().SetInt("CurrentResets", 2);
    host_.prefs().SetString("NextLevel", levels[1].code);
    Open(0);
    Click("UserLevelButton");
    EXPECT_EQ(AfterLoad(), 3);
    EXPECT_EQ(host_.prefs().GetInt("CurrentStreak", -1), 0);
    EXPECT_EQ(host_.prefs().GetInt("CurrentResets", -1), 0);
    EXPECT_TRUE(host_.prefs().HasKey("HighestStreak"));
    EXPECT_EQ(host_.prefs().GetString("RandomSeed"), levels[1].code);
}

}  // namespace
}  // namespace glissade::testing
