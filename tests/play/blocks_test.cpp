/*
 * Plays swipes on small boards and checks where the cube comes to rest among stoppers, direction
 * changes and one-time passes. A CodeBuilder describes the board by slot number, Start loads it
 * and Play runs a string of swipes, one letter for each. Slots count along a row: one column to
 * the right is +1, and one row up is -12.
 */
#include <gtest/gtest.h>

#include "play/one_time_pass.h"
#include "play/redirect.h"
#include "play/stopper.h"
#include "play_fixture.h"

namespace glissade::testing {
namespace {

class BlocksTest : public PlayTest {
protected:
    OneTimePass& PassAt(int slot) { return *Block(slot)->GetComponent<OneTimePass>(); }
    // A pass is closed exactly when its collider is enabled; while open it offers the cube nothing
    // to hit.
    bool Closed(int slot) { return PassAt(slot).col->enabled(); }
};

// restsOn is a slot number, not a column: c - 24 means two rows above c.
struct Scenario {
    const char* name;
    CodeBuilder code;
    const char* swipes;
    int restsOn;
};

// Boards of walls, stoppers and direction changes: where the cube comes to rest.
TEST_F(BlocksTest, WhereTheCubeComesToRest) {
    const int c = Row4(6);
    const Scenario scenarios[] = {
        {"stopper halts on its cell", CodeBuilder().Put(Row4(1), kCube).Put(c, kStopper), "r", c},
        {"stopper, swiped back, leaves and is not stopped again",
         CodeBuilder().Put(Row4(1), kCube).Put(c, kStopper).Put(Row4(0), kWall), "rl", Row4(1)},
        {"stopper, swiped on, leaves the other way",
         CodeBuilder().Put(Row4(1), kCube).Put(c, kStopper).Put(Row4(10), kWall), "rr", Row4(9)},
        {"direction change facing up, entered sliding left, sends the cube up",
         CodeBuilder().Put(Row4(10), kCube).Put(c, kDirectionChange, kFacesUp).Put(c - 36, kWall),
         "l", c - 24},
        {"direction change facing back sends the cube straight back",
         CodeBuilder().Put(Row4(2), kCube).Put(c, kDirectionChange, kFacesLeft).Put(Row4(0), kWall),
         "r", Row4(1)},
        {"direction change facing a wall leaves the cube on it",
         CodeBuilder().Put(Row4(2), kCube).Put(c, kDirectionChange, kFacesDown).Put(c + 12, kWall),
         "r", c},
        {"resting on a direction change, the cube takes swipes",
         CodeBuilder()
             .Put(Row4(2), kCube)
             .Put(c, kDirectionChange, kFacesDown)
             .Put(c + 12, kWall)
             .Put(Row4(11), kWall),
         "rr", Row4(10)},
        {"never-turned direction change sends the cube left",
         CodeBuilder().Put(c - 24, kCube).Put(c, kDirectionChange).Put(Row4(2), kWall), "d",
         Row4(3)},
    };
    // The fourth scenario, traced: the cube slides left from column 10 to the direction change in
    // column 6 and is sent up. The wall at c - 36 stops it one row short, at c - 24. The position
    // must match as well as the slot, so ending near the centre is not enough.
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        Start(s.code);
        Play(s.swipes);
        EXPECT_EQ(CubeSlot(), s.restsOn);
        EXPECT_EQ(CubePosition(), SlotCentre(s.restsOn) + engine::vec3(0, 0.5f, 0));
    }
}

// Swipe and Settle are used in place of Play so that the cube can be read in the very frame it
// comes to rest.
TEST_F(BlocksTest, AStopperHaltsTheCubeExactlyOnItsCellWithoutTheSnap) {
    Start(CodeBuilder().Put(Row4(1), kCube).Put(Row4(6), kStopper));
    Swipe(Direction::right);
    ASSERT_TRUE(Settle());
    // The frame in which the cube came to rest: the stopper put it there, not the snap.
    EXPECT_EQ(CubePosition(), SlotCentre(Row4(6)) + engine::vec3(0, 0.5f, 0));
    EXPECT_EQ(Cube().rb->velocity(), engine::vec3(0.0f));
    EXPECT_FALSE(Block(Row4(6))->GetComponent<Stopper>()->stopping);
}

// The wall in column 9 stops the cube in column 8, past the open pass in column 6. Crossing it
// hides the pass's cube, shows its wall and enables the collider, so the way back ends in column
// 7.
TEST_F(BlocksTest, AOneTimePassLetsTheCubeThroughOnceAndThenStopsItForGood) {
    const int pass = Row4(6);
    Start(CodeBuilder().Put(Row4(1), kCube).Put(pass, kOneTimePass).Put(Row4(9), kWall));
    EXPECT_FALSE(Closed(pass));
    Play("r");
    EXPECT_EQ(CubeSlot(), Row4(8));
    EXPECT_TRUE(Closed(pass));
    EXPECT_FALSE(PassAt(pass).cube->activeSelf());
    EXPECT_TRUE(PassAt(pass).wall->activeSelf());
    // A slide towards it stops in the cell before; a swipe from there does not move the cube.
    Play("l");
    EXPECT_EQ(CubeSlot(), pass + 1);
    Play("l");
    EXPECT_EQ(CubeSlot(), pass + 1);
    EXPECT_EQ(Cube().lastMovement, Direction::left);
}

// A pass must not close under a resting cube. The wall in column 7 stops the cube on the pass in
// column 6, and the swipe left takes it to column 1 and closes the pass. The next swipe right then
// ends in column 5.
TEST_F(BlocksTest, ACubeThatStopsOnAOneTimePassClosesItWhenItMovesOff) {
    const int pass = Row4(6);
    Start(CodeBuilder()
              .Put(Row4(2), kCube)
              .Put(pass, kOneTimePass)
              .Put(pass + 1, kWall)
              .Put(Row4(0), kWall));
    Play("r");
    EXPECT_EQ(CubeSlot(), pass);
    EXPECT_FALSE(Closed(pass));
    Play("l");
    EXPECT_EQ(CubeSlot(), Row4(1));
    EXPECT_TRUE(Closed(pass));
    Play("r");
    EXPECT_EQ(CubeSlot(), pass - 1);
}

TEST_F(BlocksTest, TheOpenOneTimePassTakesItsColoursFromItsMaterial) {
    Start(CodeBuilder().Put(Row4(1), kCube).Put(Row4(6), kOneTimePass));
    OneTimePass& pass = PassAt(Row4(6));
    // The renderer must hold a material of its own; otherwise the colour checks below would
    // compare one object with itself.
    EXPECT_NE(&pass.cubeModel->material(), pass.newMat.get());
    for (const char* colour : {"_Color0", "_Color1"}) {
        EXPECT_EQ(pass.cubeModel->material().GetColor(colour), pass.newMat->GetColor(colour));
    }
    EXPECT_FLOAT_EQ(pass.transform().position().y, 0.5f);
}

}  // namespace
}  // namespace glissade::testing
