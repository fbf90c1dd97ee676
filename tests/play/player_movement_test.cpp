#include <gtest/gtest.h>

#include "play/swipe_events.h"
#include "play/trail_preview.h"
#include "play_fixture.h"

namespace glissade::testing {
namespace {

class PlayerMovementTest : public PlayTest {};

TEST_F(PlayerMovementTest, SnapsToTheHalfUnitGridRoundingHalvesToEven) {
    Start(CodeBuilder().Put(Row4(6), kCube));
    // The position is doubled, rounded and halved. 1.25 doubles to 2.5, a tie that goes to the
    // even 2 and gives 1.0; 1.75 doubles to 3.5, which goes to 4 and gives 2.0. Rounding ties away
    // from zero would fail the first case with 1.5.
    const std::pair<float, float> cases[] = {
        {1.25f, 1.0f}, {1.75f, 2.0f}, {0.74f, 0.5f}, {-1.25f, -1.0f}, {0.25f, 0.0f}};
    for (auto [from, to] : cases) {
        Cube().transform().setPosition({from, 0.5f, from});
        driver_.Frame(kFrame);
        EXPECT_EQ(CubePosition(), engine::vec3(to, 0.5f, to)) << from;
    }
}

TEST_F(PlayerMovementTest, SlidesUntilAWallAndEndsExactlyOnTheCellBefore) {
    Start(CodeBuilder().Put(Row4(2), kCube).Put(Row4(9), kWall));
    Play("r");
    EXPECT_EQ(CubeSlot(), Row4(8));
    EXPECT_EQ(CubePosition(), SlotCentre(Row4(8)) + engine::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(Cube().lastMovement, Direction::right);
}

TEST_F(PlayerMovementTest, ABlockedSwipeMovesNothingButTurnsLastMovement) {
    Start(CodeBuilder().Put(Row4(5), kCube).Put(Row4(6), kWall).Put(Row4(4), kWall));
    // The cube is walled in on both sides, so only lastMovement can change. The third swipe shows
    // that it turns back again.
    for (auto [swipe, expected] :
         {std::pair{'r', Direction::right}, {'l', Direction::left}, {'r', Direction::right}}) {
        Swipe(DirectionOf(swipe));
        EXPECT_TRUE(CubeAtRest());
        EXPECT_EQ(CubeSlot(), Row4(5));
        EXPECT_EQ(Cube().lastMovement, expected);
    }
}

TEST_F(PlayerMovementTest, SwipesDuringASlideWaitAndOnlyTheLastIsCarriedOut) {
    // Cube in the top-left corner region; walls stop each slide.
    Start(CodeBuilder().Put(Row4(0), kCube).Put(Row4(8), kWall).Put(Row4(7) + 36, kWall));
    Swipe(Direction::right);
    EXPECT_FALSE(CubeAtRest());
    Swipe(Direction::up);
    Swipe(Direction::down);
    // One field holds the waiting swipe, so down has replaced up. Had up been carried out, the
    // cube would have left the row the other way.
    EXPECT_EQ(Cube().swipeDirection, Direction::down);
    Settle();
    EXPECT_EQ(CubeSlot(), Row4(7));
    // The waiting swipe is carried out in the frame after the cube comes to rest.
    driver_.Frame(kFrame);
    EXPECT_EQ(Cube().lastMovement, Direction::down);
    Settle();
    EXPECT_EQ(CubeSlot(), Row4(7) + 24);
}

TEST_F(PlayerMovementTest, ArrowKeysMoveTheCubeAndTheLastTestThatAppliesWins) {
    Start(CodeBuilder().Put(Row4(5), kCube).Put(Row4(2), kWall));
    // Up and left held together: the left test runs last, so the cube moves left.
    host_.input().SetAxis("Vertical", 1.0f);
    host_.input().SetAxis("Horizontal", -1.0f);
    driver_.Frame(kFrame);
    // Both axes go back to zero before the next frame, so the whole slide comes from one frame of
    // input.
    host_.input().SetAxis("Vertical", 0.0f);
    host_.input().SetAxis("Horizontal", 0.0f);
    EXPECT_EQ(Cube().rb->velocity(), Cube().dirLeft);
    EXPECT_EQ(Cube().lastMovement, Direction::left);
    Settle();
    EXPECT_EQ(CubeSlot(), Row4(3));
}

// Two keys held, the later-tested one blocked: the slide follows the velocity that was set and
// ends on a cell, instead of stopping 0.1 off its start and staying frozen there.
TEST_F(PlayerMovementTest, TwoKeysHeldWithOneBlockedSlideTheFreeWayToACell) {
    // In the first case the cube starts on slot 53 with a wall on 52, so left is blocked. Up is
    // free until the wall on 17, three rows higher, and the cube must end on 29, the cell before
    // it.
    const struct {
        float vertical, horizontal;
        int blocked;  // the wall beside the cube, in the way of the horizontal key
        int stop;     // the wall that ends the free slide
        int expected;
        Direction movement;
    } cases[] = {
        {1.0f, -1.0f, Row4(4), Row4(5) - 36, Row4(5) - 24, Direction::up},
        {-1.0f, 1.0f, Row4(6), Row4(5) + 36, Row4(5) + 24, Direction::down},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Start(CodeBuilder().Put(Row4(5), kCube).Put(c.blocked, kWall).Put(c.stop, kWall));
        host_.input().SetAxis("Vertical", c.vertical);
        host_.input().SetAxis("Horizontal", c.horizontal);
        // The keys stay down for ten frames, so the blocked direction must not take over
        // lastMovement while the cube slides.
        driver_.Frames(10, kFrame);
        EXPECT_EQ(Cube().lastMovement, c.movement);
        host_.input().SetAxis("Vertical", 0.0f);
        host_.input().SetAxis("Horizontal", 0.0f);
        driver_.RunFor(1.5f, kFrame);
        EXPECT_TRUE(CubeAtRest());
        EXPECT_EQ(CubeSlot(), c.expected);
        EXPECT_EQ(CubePosition(), SlotCentre(c.expected) + engine::vec3(0.0f, 0.5f, 0.0f));
    }
}

// The slide onto an adjacent stopper ends almost at once, while the key is still down: the
// press must not start a second slide past the stopper.
TEST_F(PlayerMovementTest, AKeyPressIsOneMoveHoweverLongItIsHeld) {
    const struct {
        const char* name;
        float heldSeconds;
    } cases[] = {{"a 100 ms press", 0.1f}, {"a 150 ms press", 0.15f}, {"a held key", 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(CodeBuilder().Put(Row4(4), kCube).Put(Row4(5), kStopper).Put(Row4(11), kWall));
        int moves = 0;
        PlayerMovement::MoveStarted.Subscribe(Cube(), [&moves](Direction) { ++moves; });
        host_.input().SetAxis("Horizontal", 1.0f);
        driver_.RunFor(c.heldSeconds, kFrame);
        host_.input().SetAxis("Horizontal", 0.0f);
        Settle();
        driver_.Frame(kFrame);
        EXPECT_EQ(CubeSlot(), Row4(5));
        EXPECT_EQ(moves, 1);
    }
}

TEST_F(PlayerMovementTest, EachNewPressOrTurnOfTheStickIsOneMoreMove) {
    Start(CodeBuilder()
              .Put(Row4(4), kCube)
              .Put(Row4(5), kStopper)
              .Put(Row4(6), kStopper)
              .Put(Row4(7), kWall));
    // Right, let go, right again: two stoppers, one cell each.
    for (int press = 0; press < 2; ++press) {
        host_.input().SetAxis("Horizontal", 1.0f);
        driver_.RunFor(0.5f, kFrame);
        host_.input().SetAxis("Horizontal", 0.0f);
        driver_.Frame(kFrame);
    }
    Settle();
    EXPECT_EQ(CubeSlot(), Row4(6));
    // The stick swung straight from right (walled) to left is a new press.
    host_.input().SetAxis("Horizontal", 1.0f);
    driver_.Frame(kFrame);
    host_.input().SetAxis("Horizontal", -1.0f);
    driver_.RunFor(0.5f, kFrame);
    Settle();
    driver_.Frame(kFrame);
    EXPECT_EQ(CubeSlot(), Row4(5));
}

// The paused screen at rest leaves no trail sparkling on the spot, which would keep it redrawing.
TEST_F(PlayerMovementTest, PausedTheCubeSlidesOnWithItsTrailButTakesNoSwipe) {
    host_.prefs().SetInt("Trail", 2);
    Start(CodeBuilder().Put(Row4(1), kCube).Put(Row4(9), kWall).Put(Row4(8) + 12, kWall));
    Swipe(Direction::right);
    MenuPause::active = true;
    driver_.Frames(3, kFrame);
    EXPECT_TRUE(Cube().trails->trailList[2]->isPlaying()) << "sliding";
    Swipe(Direction::up);
    Settle();
    EXPECT_EQ(CubeSlot(), Row4(8));
    driver_.Frames(10, kFrame);
    EXPECT_EQ(CubeSlot(), Row4(8));
    EXPECT_FALSE(Cube().trails->trailList[2]->isPlaying()) << "at rest";
    MenuPause::active = false;
    Play("");
    EXPECT_EQ(CubeSlot(), Row4(8));
    EXPECT_FALSE(Cube().trails->trailList[2]->isPlaying());
}

TEST_F(PlayerMovementTest, TheWornTrailPlaysOnlyWhileTheCubeMoves) {
    host_.prefs().SetInt("Trail", 3);
    Start(CodeBuilder().Put(Row4(1), kCube).Put(Row4(9), kWall));
    const auto& trails = Cube().trails->trailList;
    Swipe(Direction::right);
    driver_.Frame(kFrame);
    // The saved "Trail" number is the index into trailList, so only entry 3 may play.
    for (int i = 0; i < static_cast<int>(trails.size()); ++i) {
        EXPECT_EQ(trails[i]->isPlaying(), i == 3) << i;
    }
    Settle();
    driver_.Frame(kFrame);
    for (const auto* trail : trails)
        EXPECT_FALSE(trail->isPlaying());
}

TEST_F(PlayerMovementTest, WithoutControlSwipesAndKeysChangeNothing) {
    Start(CodeBuilder().Put(Row4(5), kCube));
    Cube().playerHasControl = false;
    Swipe(Direction::left);
    host_.input().SetAxis("Vertical", 1.0f);
    driver_.Frames(5, kFrame);
    EXPECT_EQ(CubeSlot(), Row4(5));
    EXPECT_TRUE(CubeAtRest());
}

TEST_F(PlayerMovementTest, AfterSceneLoadsOneSwipeReachesOnlyTheCurrentCube) {
    Start(CodeBuilder().Put(Row4(5), kCube).Put(Row4(0), kWall));
    for (int load = 0; load < 3; ++load) {
        host_.scenes().Load(kPlayScene);
        driver_.Frames(2, kFrame);
    }
    // Start and the loop make four cubes in turn. One remaining handler means that each earlier
    // cube's was removed when its scene went.
    EXPECT_EQ(SwipeEvents::SwipeInitiated.size(), 1u);
    Play("l");
    EXPECT_EQ(CubeSlot(), Row4(1));
}

}  // namespace
}  // namespace glissade::testing
