#include <SDL.h>

#include <string>
#include <vector>

#include "board/ground_slot.h"
#include "common/level_code.h"
#include "common/scene_ids.h"
#include "platform/host/host.h"
#include "platform/ui/ui_layout.h"
#include "play/player_movement.h"
#include "play/solver/solver.h"
#include "window_fixture.h"

namespace {

using glissade::Direction;

// The road of the built-in levels in the real window: the menu's play button, the first
// level won with its shortest solution swiped in, the victory panel's next-level button, the
// second level won the same way.
class LevelRoadTest : public GameWindowTest {
protected:
    static constexpr int kFrameLimit = 3000;

    void SetUp() override { ASSERT_TRUE(app.Start()); }

    void Swipe(Direction direction) {
        const engine::vec2 from{270.0f, 480.0f};
        const engine::vec2 delta = direction == Direction::up     ? engine::vec2(0, 60)
                                   : direction == Direction::down ? engine::vec2(0, -60)
                                   : direction == Direction::left ? engine::vec2(-60, 0)
                                                                  : engine::vec2(60, 0);
        Mouse(SDL_MOUSEBUTTONDOWN, from);
        Mouse(SDL_MOUSEMOTION, from + delta);
        Mouse(SDL_MOUSEBUTTONUP, from + delta);
    }
    template <class Done>
    bool FramesUntil(Done done) {
        for (int i = 0; i < kFrameLimit; ++i) {
            if (done()) return true;
            if (!app.Frame()) return false;
        }
        return done();
    }

    static glissade::PlayerMovement* Cube() {
        engine::GameObject* cube = engine::FindWithTag("Player");
        return cube ? cube->GetComponent<glissade::PlayerMovement>() : nullptr;
    }
    static bool CubeReady() {
        glissade::PlayerMovement* cube = Cube();
        return cube && cube->isActiveAndEnabled() && glm::length(cube->rb->velocity()) == 0.0f;
    }
    // The level as its slots hold it.
    static std::string BoardCode() {
        std::string code(glissade::kLevelCodeLength, '0');
        for (const auto& object : engine::Host::current().objects()) {
            if (auto* slot = object->GetComponent<glissade::GroundSlot>()) {
                code[slot->index] = static_cast<char>('0' + slot->holdingIndex);
                code[glissade::kSlotCount + slot->index] = static_cast<char>('0' + slot->rotation);
            }
        }
        return code;
    }

    void WinTheLevel() {
        ASSERT_TRUE(FramesUntil(CubeReady));
        const auto board = glissade::BoardModel::FromLevelCode(BoardCode());
        ASSERT_TRUE(board);
        const auto solution = glissade::FindShortestSolution(*board);
        ASSERT_TRUE(solution);
        for (Direction move : *solution) {
            ASSERT_TRUE(FramesUntil(CubeReady));
            Swipe(move);
            ASSERT_TRUE(FramesUntil([] { return !CubeReady(); }) ||
                        engine::FindObject("VictoryPanel"));
        }
        ASSERT_TRUE(FramesUntil([] { return engine::FindObject("VictoryPanel") != nullptr; }));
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
    WinTheLevel();
    EXPECT_EQ(app.host().prefs().GetInt("Level", -1), glissade::kFirstBuiltInLevel + 1);

    Click("NextLevelButton");
    ASSERT_TRUE(
        FramesUntil([&] { return scenes.activeIndex() == glissade::kFirstBuiltInLevel + 1; }));
    WinTheLevel();
    EXPECT_EQ(app.host().prefs().GetInt("Level", -1), glissade::kFirstBuiltInLevel + 2);
}

}  // namespace
