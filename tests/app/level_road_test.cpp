#include <string>

#include "board/slot_board.h"
#include "common/level_code.h"
#include "common/scene_ids.h"
#include "level_window_fixture.h"
#include "platform/host/host.h"

namespace {

// The road of the built-in levels in the real window: the menu's play button, the first
// level won with its shortest solution swiped in, the victory panel's next-level button, the
// second level won the same way.
class LevelRoadTest : public LevelWindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(app.Start()); }

    // The level as its slots hold it.
    static std::string BoardCode() {
        const auto* board = engine::Host::current().FindObjectOfType<glissade::SlotBoard>();
        return board ? board->Contents().LevelCode() : std::string();
    }

    void WinTheLevel() {
        ASSERT_TRUE(FramesUntil(CubeTakesSwipes));
        ASSERT_NO_FATAL_FAILURE(PlayShortestSolution(BoardCode()));
        ASSERT_TRUE(app.Frame());
    }
};

TEST_F(LevelRoadTest, FromThePlayButtonThroughTheFirstTwoLevels) {
    engine::SceneManager& scenes = app.host().scenes();
    if (scenes.listEnd() < glissade::kFirstBuiltInLevel + 2) {
        GTEST_SKIP() << "the game's scene table has no built-in levels yet";
    }
    ASSERT_TRUE(FramesUntil([] { return engine::FindObject("PlayButton") != nullptr; }));
    Click("PlayButton");
    ASSERT_TRUE(FramesUntil([&] { return scenes.activeIndex() == glissade::kFirstBuiltInLevel; }));
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    EXPECT_EQ(app.host().prefs().GetInt("Level", -1), glissade::kFirstBuiltInLevel + 1);

    Click("NextLevelButton");
    ASSERT_TRUE(
        FramesUntil([&] { return scenes.activeIndex() == glissade::kFirstBuiltInLevel + 1; }));
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    EXPECT_EQ(app.host().prefs().GetInt("Level", -1), glissade::kFirstBuiltInLevel + 2);
}

// A victory panel left alone draws nothing new once the cube has dissolved: a paced game then
// sleeps instead of redrawing the same picture.
TEST_F(LevelRoadTest, AWonLevelComesToRestUnderItsVictoryPanel) {
    engine::SceneManager& scenes = app.host().scenes();
    if (scenes.listEnd() < glissade::kFirstBuiltInLevel + 1) {
        GTEST_SKIP() << "the game's scene table has no built-in levels yet";
    }
    app.host().LoadSceneNow(glissade::kFirstBuiltInLevel);
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    constexpr int kRestFrames = 60;
    int unchanged = 0;
    for (int frame = 0; frame < kFrameLimit && unchanged < kRestFrames; ++frame) {
        ASSERT_TRUE(app.Frame());
        unchanged = app.renderer().pictureChanged() ? 0 : unchanged + 1;
    }
    EXPECT_EQ(unchanged, kRestFrames) << "the victory panel keeps redrawing";
}

}  // namespace
