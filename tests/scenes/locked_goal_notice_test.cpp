// A cube resting on a goal its coins have not opened is told how many coins are missing.
#include <gtest/gtest.h>

#include "level_aids_fixture.h"

namespace glissade::testing {
namespace {

using LockedGoalNoticeTest = LevelAidsTest;

TEST_F(LockedGoalNoticeTest, RestingOnTheLockedGoalSaysHowManyCoinsAreMissing) {
    // Right takes a coin and stops on the goal against the wall; left leaves it.
    UseLevels({{"############", "#P.o.G#....#", "############", "", "", "#..oooo....#"}});
    Play(4);
    const auto shown = [] { return engine::FindObject("LockedGoalNotice") != nullptr; };
    EXPECT_FALSE(shown());
    Swipe(Direction::right);
    driver_.Frames(2, kFrame);
    ASSERT_TRUE(shown());
    EXPECT_EQ(Text("LockedGoalNotice/Text"), "4 more coins open the goal");
    const auto* rect = Find("LockedGoalNotice").GetComponent<engine::RectTransform>();
    // Row 1 is in the board's upper half: the notice stands low, away from the cube.
    EXPECT_LT(engine::ScreenRectOf(*rect).max.y, 480.0f);
    Swipe(Direction::left);
    driver_.Frames(2, kFrame);
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace glissade::testing
