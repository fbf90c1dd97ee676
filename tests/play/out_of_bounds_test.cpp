#include <gtest/gtest.h>

#include "platform/core/ref.h"
#include "play/game_manager.h"
#include "play_fixture.h"

namespace glissade::testing {
namespace {

class OutOfBoundsTest : public PlayTest {
protected:
    GameManager& Manager() {
        return *engine::FindObject("GameManager")->GetComponent<GameManager>();
    }
    // Frames until the cube has left the board; the game time of that frame.
    double RunUntilFallen() {
        EXPECT_TRUE(driver_.RunUntil([this] { return !Cube().playerHasControl; }, 5.0f, kFrame));
        return host_.clock().timeExact();
    }
};

// A coin on the way to the left edge: the level starts over with it back in place.
TEST_F(OutOfBoundsTest, ACubeThatSlidesOffStopsAndTheLevelStartsOverTwoSecondsLater) {
    host_.prefs().SetInt("Level", 7);
    Start(CodeBuilder().Put(Row4(3), kCube).Put(Row4(1), kCoin));
    const engine::vec3 start = CubePosition();
    Swipe(Direction::left);
    const double fell = RunUntilFallen();
    EXPECT_EQ(Manager().coinsCollected, 1);
    EXPECT_EQ(Cube().rb->velocity(), engine::vec3(0.0f));
    // Just past the edge of the board (x = 6), where the cube's box has left it.
    const engine::vec3 stopped = CubePosition();
    EXPECT_NEAR(stopped.x, 6.4f, 0.1f);

    engine::Ref<engine::GameObject> lost(&Cube().gameObject());
    for (Direction swipe : {Direction::right, Direction::up, Direction::down}) {
        Swipe(swipe);
        driver_.RunFor(0.4f, kFrame);
        EXPECT_EQ(CubePosition(), stopped);
    }
    driver_.RunUntil([&] { return host_.clock().timeExact() >= fell + 1.95; }, 3.0f, kFrame);
    EXPECT_TRUE(lost);
    driver_.Frames(4, kFrame);
    EXPECT_FALSE(lost);
    driver_.Frame(kFrame);
    EXPECT_EQ(CubePosition(), start);
    EXPECT_TRUE(Cube().playerHasControl);
    EXPECT_EQ(Manager().coinsCollected, 0);
    EXPECT_NE(Block(Row4(1)), nullptr);
    // Nothing is counted or paid.
    EXPECT_EQ(host_.prefs().GetInt("Level", 0), 7);
    EXPECT_FALSE(host_.prefs().HasKey("CoinWallet"));
    EXPECT_FALSE(host_.prefs().HasKey("GamesTotal"));
}

}  // namespace
}  // namespace glissade::testing
