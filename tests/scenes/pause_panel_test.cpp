// The pause panel takes every click on the screen behind it.
#include <gtest/gtest.h>

#include "level_aids_fixture.h"

namespace glissade::testing {
namespace {

const std::vector<std::string_view> kShortLevel = {"############", "#P...o....G#", "############"};

class PausePanelTest : public LevelAidsTest {
protected:
    // A panel that FindObject does not return counts as hidden.
    bool Shown(const char* name) { return engine::FindObject(name) != nullptr; }
};

TEST_F(PausePanelTest, HintBehindTheOpenPanelOffersNothing) {
    UseLevels({kShortLevel});
    Play(4);
    ClickOn("PauseButton");
    ASSERT_TRUE(Shown("PauseMenu"));
    ClickOn("HintButton");
    EXPECT_FALSE(Shown("HintWindow"));
    // The second click closes the panel. The hint click after it must work, which shows that the
    // panel stopped the earlier one and not a dead button.
    ClickOn("PauseButton");
    ClickOn("HintButton");
    EXPECT_TRUE(Shown("HintWindow"));
}

TEST_F(PausePanelTest, SkipBehindTheOpenPanelSkipsNothing) {
    // Scene 3 plays the level whose code this preference holds.
    host_.prefs().SetString("RandomSeed", OneSwipeLevels()[0].code);
    Open(3);
    ASSERT_TRUE(driver_.RunUntil([this] { return Shown("SkipButton"); }, 63.0f, kFrame));
    ClickOn("PauseButton");
    ClickOn("SkipButton");
    // Two frames give a skip that got through time to show its message or request a load.
    driver_.Frames(2, kFrame);
    EXPECT_FALSE(Shown("NoSharedLevelMessage"));
    EXPECT_FALSE(host_.scenes().loadPending());
    EXPECT_EQ(host_.scenes().activeIndex(), 3);
    ClickOn("PauseButton");
    ClickOn("SkipButton");
    // Either outcome proves the skip was taken.
    EXPECT_TRUE(Shown("NoSharedLevelMessage") || host_.scenes().loadPending());
}

}  // namespace
}  // namespace glissade::testing
