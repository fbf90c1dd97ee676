/*
 * Tests one-way passes on a running board: which sides let the cube through, what closes a pass,
 * and how soon. A pass is open while its Portal component is enabled, and it decides this from the
 * cell it faces, frame by frame, so a board needs a few frames before its passes can be judged.
 * Tests that swipe let the default settle time cover this; tests about timing start with no settle
 * time and count the frames themselves. Most boards put the pass on column 5 of row 4, slot 53,
 * and use walls to end a slide that gets through.
 */
#include "play/portal.h"

#include <gtest/gtest.h>

#include "board/slot_callbacks.h"
#include "play_fixture.h"

namespace glissade::testing {
namespace {

class PortalTest : public PlayTest {
protected:
    // The slot must hold a block with a Portal on it, since neither pointer is checked.
    Portal& PassAt(int slot) { return *Block(slot)->GetComponent<Portal>(); }
    bool Open(int slot) { return PassAt(slot).enabled(); }
};

TEST_F(PortalTest, AnOpenPassCarriesACubeFromItsBackAndSendsItOn) {
    const int pass = Row4(5);
    Start(CodeBuilder().Put(Row4(1), kCube).Put(pass, kOneWay, kFacesRight).Put(Row4(9), kWall));
    EXPECT_EQ(PassAt(pass).direction, Direction::right);
    Play("r");
    EXPECT_TRUE(Open(pass));
    EXPECT_EQ(CubeSlot(), Row4(8));
}

// From its front and its sides an open pass stops the cube in the cell before it, as a wall
// would. A wall ends each slide that gets through.
TEST_F(PortalTest, OnlyTheBackLetsTheCubeIn) {
    const int pass = Row4(5);
    // Rows are 12 slots apart, so pass + 48 is four rows below the pass. Sliding up from there, a
    // cube stopped by the pass rests on pass + 12. One that is let through goes on to pass - 36,
    // the cell below the wall on pass - 48.
    const struct {
        const char* name;
        int facing;
        int cubeSlot;
        char swipe;
        int wall;
        int restsOn;
    } cases[] = {
        {"front", kFacesLeft, Row4(1), 'r', Row4(11), pass - 1},
        {"side, sliding up", kFacesRight, pass + 48, 'u', pass - 48, pass + 12},
        {"side, sliding down", kFacesLeft, pass - 48, 'd', pass + 48, pass - 12},
        {"front, from the cell before", kFacesLeft, pass - 1, 'r', Row4(11), pass - 1},
        {"back, from the cell before", kFacesRight, pass - 1, 'r', Row4(11), Row4(10)},
        {"back, sliding up", kFacesUp, pass + 48, 'u', pass - 48, pass - 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(CodeBuilder().Put(c.cubeSlot, kCube).Put(pass, kOneWay, c.facing).Put(c.wall, kWall));
        Play(std::string(1, c.swipe));
        EXPECT_EQ(CubeSlot(), c.restsOn);
        EXPECT_EQ(CubePosition(), SlotCentre(c.restsOn) + engine::vec3(0, 0.5f, 0));
        // The pass is still open after it has stopped the cube, so the stop came from the side it
        // was hit on and not from the pass having closed.
        EXPECT_TRUE(Open(pass));
    }
}

TEST_F(PortalTest, AClosedPassStopsTheCubeFromEverySide) {
    const int pass = Row4(5);
    const struct {
        int cubeSlot;
        char swipe;
        int restsOn;
    } cases[] = {
        {Row4(1), 'r', pass - 1}, {pass + 48, 'u', pass + 12}, {pass - 48, 'd', pass - 12}};
    for (const auto& c : cases) {
        // Facing right with a wall in the faced cell: closed before the first swipe.
        Start(CodeBuilder()
                  .Put(c.cubeSlot, kCube)
                  .Put(pass, kOneWay, kFacesRight)
                  .Put(pass + 1, kWall));
        // The default settle time of 0.1 s is five frames, more than the two a pass needs to close
        // against a wall.
        EXPECT_FALSE(Open(pass));
        Play(std::string(1, c.swipe));
        EXPECT_EQ(CubeSlot(), c.restsOn) << c.swipe;
    }
}

TEST_F(PortalTest, APassFacingAWallClosesWithinAStep) {
    const int pass = Row4(5);
    // With no settle time the two frames below are the first the pass gets, and it closes in the
    // second.
    Start(CodeBuilder().Put(Row4(0), kCube).Put(pass, kOneWay, kFacesRight).Put(pass + 1, kWall),
          0.0f);
    driver_.Frame(kFrame);
    EXPECT_TRUE(Open(pass));
    driver_.Frame(kFrame);
    EXPECT_FALSE(Open(pass));
    // Closing swaps the parts over: the solid collider comes on and the trigger goes off, and the
    // inactive mesh takes the place of the active one.
    EXPECT_TRUE(PassAt(pass).col->enabled());
    EXPECT_FALSE(PassAt(pass).triggerCol->enabled());
    EXPECT_FALSE(PassAt(pass).activeMesh->activeSelf());
    EXPECT_TRUE(PassAt(pass).inactiveMesh->activeSelf());
}

// What the faced cell holds decides whether a pass stays open.
TEST_F(PortalTest, NeighboursThatCloseAPass) {
    const int pass = Row4(5), next = Row4(6);
    // Among passes, only one facing the same way keeps this pass open; facing back or up both
    // close it. A direction change leaves it open even when it faces back at the pass.
    const struct {
        const char* name;
        int kind;
        int rotation;
        bool staysOpen;
    } cases[] = {
        {"empty cell", 0, 0, true},
        {"wall", kWall, 0, false},
        {"one-time pass not yet crossed", kOneTimePass, 0, false},
        {"pass facing the same way", kOneWay, kFacesRight, true},
        {"pass facing back", kOneWay, kFacesLeft, false},
        {"pass facing up", kOneWay, kFacesUp, false},
        {"stopper", kStopper, 0, true},
        {"direction change", kDirectionChange, kFacesLeft, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(CodeBuilder()
                  .Put(Row4(0), kCube)
                  .Put(pass, kOneWay, kFacesRight)
                  .Put(next, c.kind, c.rotation),
              0.2f);
        EXPECT_EQ(Open(pass), c.staysOpen);
    }
}

TEST_F(PortalTest, PassesInARowCloseOneAfterAnotherFromTheBlockedEnd) {
    // Three passes facing right, a wall after the last.
    Start(CodeBuilder()
              .Put(Row4(0), kCube)
              .Put(Row4(3), kOneWay, kFacesRight)
              .Put(Row4(4), kOneWay, kFacesRight)
              .Put(Row4(5), kOneWay, kFacesRight)
              .Put(Row4(6), kWall),
          0.0f);
    // Holds the first frame in which each pass was seen closed, with -1 for not yet.
    std::vector<int> closedAtFrame(3, -1);
    for (int frame = 1; frame <= 10; ++frame) {
        driver_.Frame(kFrame);
        for (int i = 0; i < 3; ++i) {
            if (closedAtFrame[i] < 0 && !Open(Row4(3 + i))) closedAtFrame[i] = frame;
        }
    }
    // The pass beside the wall closes in frame 2. Each closed pass then blocks the one behind it a
    // frame later, so a row of n passes needs n + 1 frames to close fully.
    EXPECT_EQ(closedAtFrame, (std::vector{4, 3, 2}));
    Play("r");
    EXPECT_EQ(CubeSlot(), Row4(2));
}

TEST_F(PortalTest, APassChainFacingOpenSpaceCarriesTheCubeAcrossEveryPass) {
    Start(CodeBuilder()
              .Put(Row4(0), kCube)
              .Put(Row4(3), kOneWay, kFacesRight)
              .Put(Row4(4), kOneWay, kFacesRight)
              .Put(Row4(7), kWall));
    Play("r");
    EXPECT_TRUE(Open(Row4(3)));
    EXPECT_TRUE(Open(Row4(4)));
    EXPECT_EQ(CubeSlot(), Row4(6));
}

TEST_F(PortalTest, ATurnWithQuaternionYMinusOneGivesNoFacingAndCountsAsDifferent) {
    Start(CodeBuilder().Put(Row4(0), kCube), kFrame);
    // Unturned passes at two cells; the first is then given the half turn written as y = -1.
    for (int slot : {Row4(5), Row4(6)})
        SlotCallbacks::SetSlot.Raise(slot, kOneWay);
    // A quaternion and its negative describe the same rotation, so both passes are turned alike.
    // The direction is still read from the components, and y = -1 matches none of the facings.
    // With direction none the first pass differs from its neighbour and closes.
    Block(Row4(5))->transform().setRotation(engine::quat(0.0f, 0.0f, -1.0f, 0.0f));
    Block(Row4(6))->transform().setRotation(engine::TurnAboutY(180.0f));
    driver_.Frames(5, kFrame);
    EXPECT_EQ(PassAt(Row4(5)).direction, Direction::none);
    EXPECT_EQ(PassAt(Row4(6)).direction, Direction::right);
    EXPECT_FALSE(Open(Row4(5)));
    EXPECT_TRUE(Open(Row4(6)));
}

TEST_F(PortalTest, ACubeWithNoLastMovementIsPutAtTheExitAndStaysThere) {
    const int pass = Row4(5);
    Start(CodeBuilder().Put(pass, kOneWay, kFacesRight));
    SlotCallbacks::SetSlot.Raise(Row4(9), kCube);
    driver_.Frame(kFrame);
    // The cube has not been swiped since it was made, so it reaches the pass with no direction to
    // be sent on in.
    Cube().transform().setPosition(SlotCentre(pass) + engine::vec3(0, 0.5f, 0));
    Cube().playerHasControl = false;
    driver_.Frames(3, kFrame);
    const engine::vec3 exit = PassAt(pass).destination->transform().position();
    // The pass's own destination object gives the expected place, and the comparison is exact: the
    // cube is set there and does not drift.
    EXPECT_EQ(CubePosition(), exit);
    EXPECT_EQ(Cube().rb->velocity(), engine::vec3(0.0f));
}

}  // namespace
}  // namespace glissade::testing
