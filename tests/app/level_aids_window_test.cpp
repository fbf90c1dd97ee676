#include <SDL.h>

#include "common/scene_ids.h"
#include "level_window_fixture.h"
#include "menus/level_hint.h"
#include "platform/host/host.h"
#include "play/hint_arrow.h"

namespace {

using glissade::Direction;

// The level grid, undo and the hint in the real window, driven with SDL mouse events at what
// the player sees.
class LevelAidsWindowTest : public LevelWindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(app.Start()); }
};

TEST_F(LevelAidsWindowTest, TheGridReplaysAFinishedLevelWithUndoAndAHint) {
    engine::SceneManager& scenes = app.host().scenes();
    engine::PreferenceStore& prefs = app.host().prefs();
    // Levels 1 and 2 finished, the first with three stars; level 3 is next.
    prefs.SetInt("Level", glissade::kFirstBuiltInLevel + 2);
    prefs.SetInt("Stars1", 3);
    prefs.SetInt("CoinWallet", 25);
    ASSERT_TRUE(FramesUntil([] { return engine::FindObject("LevelsButton") != nullptr; }));
    Frames(30);
    Click("LevelsButton");
    ASSERT_TRUE(FramesUntil([] { return engine::FindObject("LevelGrid") != nullptr; }));
    Frames(3);
    Screenshot("level_grid.png");

    // Level 4 is locked: its cell does nothing.
    Click("Level4Cell");
    Frames(3);
    EXPECT_EQ(scenes.activeIndex(), glissade::kMainMenu.index);

    Click("Level1Cell");
    ASSERT_TRUE(FramesUntil([&] { return scenes.activeIndex() == glissade::kFirstBuiltInLevel; }));
    ASSERT_TRUE(FramesUntil(CubeTakesSwipes));
    const engine::vec3 start = engine::FindWithTag("Player")->transform().position();

    ASSERT_NO_FATAL_FAILURE(PlaySwipe(Direction::down));
    ASSERT_EQ(History()->swipes(), 1);
    Click("UndoButton");
    Frames(3);
    EXPECT_EQ(History()->swipes(), 0);
    EXPECT_EQ(engine::FindWithTag("Player")->transform().position(), start);

    Click("HintButton");
    ASSERT_TRUE(FramesUntil([] { return engine::FindObject("HintWindow") != nullptr; }));
    Click("PayHintButton");
    // The hint is searched for beside the game.
    ASSERT_TRUE(FramesUntilWorkDone([] { return engine::FindObject("HintArrow") != nullptr; }));
    const auto* hint = engine::FindObject("SwipeHistory")->GetComponent<glissade::LevelHint>();
    ASSERT_TRUE(hint->answer());
    ASSERT_EQ(hint->answer()->kind, glissade::HintAnswer::Kind::move);
    EXPECT_EQ(prefs.GetInt("CoinWallet", 0), 15);
    Frames(2);
    Screenshot("hint_arrow.png");

    // The hinted move, then the rest of a shortest solution from there: a win in the par.
    ASSERT_NO_FATAL_FAILURE(PlaySwipe(hint->answer()->swipe));
    ASSERT_NO_FATAL_FAILURE(PlayShortestSolution(hint->code));
    Frames(5);
    Screenshot("victory_stars.png");
    EXPECT_EQ(prefs.GetInt("Stars1", 0), 3);
    // A replay does not move "Level" on.
    EXPECT_EQ(prefs.GetInt("Level", 0), glissade::kFirstBuiltInLevel + 2);
}

}  // namespace
