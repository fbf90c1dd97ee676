#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/scene_ids.h"
#include "menus/level_hint.h"
#include "menus/swipe_history.h"
#include "platform/host/host.h"
#include "platform/render/screen_capture.h"
#include "play/hint_arrow.h"
#include "play/player_movement.h"
#include "play/solver/solver.h"
#include "window_fixture.h"

namespace {

using glissade::Direction;

// The level grid, undo and the hint in the real window, driven with SDL mouse events at what
// the player sees.
class LevelAidsWindowTest : public GameWindowTest {
protected:
    static constexpr int kFrameLimit = 3000;

    void SetUp() override { ASSERT_TRUE(app.Start()); }

    template <class Done>
    bool FramesUntil(Done done) {
        for (int i = 0; i < kFrameLimit; ++i) {
            if (done()) return true;
            if (!app.Frame()) return false;
        }
        return done();
    }
    static glissade::SwipeHistory* History() {
        engine::GameObject* object = engine::FindObject("SwipeHistory");
        return object ? object->GetComponent<glissade::SwipeHistory>() : nullptr;
    }
    static bool CubeReady() {
        glissade::SwipeHistory* history = History();
        return history && history->CubeTakesSwipes();
    }
    void Swipe(Direction direction) {
        const engine::vec2 from{270.0f, 480.0f};
        const engine::vec2 delta = direction == Direction::up     ? engine::vec2(0, 60)
                                   : direction == Direction::down ? engine::vec2(0, -60)
                                   : direction == Direction::left ? engine::vec2(-60, 0)
                                                                  : engine::vec2(60, 0);
        const int before = History()->swipes();
        Mouse(SDL_MOUSEBUTTONDOWN, from);
        Mouse(SDL_MOUSEMOTION, from + delta);
        Mouse(SDL_MOUSEBUTTONUP, from + delta);
        // Frames run in real time: the move starts at the next fixed step, whenever that is.
        ASSERT_TRUE(FramesUntil([&] { return History()->swipes() > before; }));
        ASSERT_TRUE(FramesUntil([] { return CubeReady() || engine::FindObject("VictoryPanel"); }));
    }
    // Under CTest a copy is kept in the build tree's screenshots folder for a person to see.
    void Snapshot(const char* name) {
        const auto shot = dataDir / name;
        ASSERT_TRUE(engine::WritePng(engine::CaptureScreen(), shot));
        const char* binDir = std::getenv("GLISSADE_BIN_DIR");
        if (!binDir) return;
        const auto dir = std::filesystem::path(binDir).parent_path() / "screenshots";
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(shot, dir / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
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
    Snapshot("level_grid.png");

    // Level 4 is locked: its cell does nothing.
    Click("Level4Cell");
    Frames(3);
    EXPECT_EQ(scenes.activeIndex(), glissade::kMainMenu.index);

    Click("Level1Cell");
    ASSERT_TRUE(FramesUntil([&] { return scenes.activeIndex() == glissade::kFirstBuiltInLevel; }));
    ASSERT_TRUE(FramesUntil(CubeReady));
    const engine::vec3 start = engine::FindWithTag("Player")->transform().position();

    Swipe(Direction::down);
    ASSERT_EQ(History()->swipes(), 1);
    Click("UndoButton");
    Frames(3);
    EXPECT_EQ(History()->swipes(), 0);
    EXPECT_EQ(engine::FindWithTag("Player")->transform().position(), start);

    Click("HintButton");
    ASSERT_TRUE(FramesUntil([] { return engine::FindObject("HintWindow") != nullptr; }));
    Click("PayHintButton");
    ASSERT_TRUE(FramesUntil([] { return engine::FindObject("HintArrow") != nullptr; }));
    const auto* hint = engine::FindObject("SwipeHistory")->GetComponent<glissade::LevelHint>();
    ASSERT_TRUE(hint->answer());
    ASSERT_EQ(hint->answer()->kind, glissade::HintAnswer::Kind::move);
    EXPECT_EQ(prefs.GetInt("CoinWallet", 0), 15);
    Frames(2);
    Snapshot("hint_arrow.png");

    // The hinted move, then the rest of a shortest solution from there: a win in the par.
    Swipe(hint->answer()->swipe);
    const auto board = glissade::BoardModel::FromLevelCode(hint->code);
    const auto rest =
        glissade::FindShortestSolution(*board, History()->board()->ModelStateNow(), 100'000);
    ASSERT_TRUE(rest.swipes);
    for (Direction move : *rest.swipes)
        Swipe(move);
    ASSERT_TRUE(FramesUntil([] { return engine::FindObject("VictoryPanel") != nullptr; }));
    Frames(5);
    Snapshot("victory_stars.png");
    EXPECT_EQ(prefs.GetInt("Stars1", 0), 3);
    // A replay does not move "Level" on.
    EXPECT_EQ(prefs.GetInt("Level", 0), glissade::kFirstBuiltInLevel + 2);
}

}  // namespace
