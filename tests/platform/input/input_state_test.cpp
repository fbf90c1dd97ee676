/*
 * Checks how input fed in during a frame reads back, and what EndFrame clears. Press and release
 * edges, scroll and key presses last for one frame, while held buttons and axis values carry over.
 * Each test feeds an InputState directly and calls EndFrame where a game frame would end.
 */
#include "platform/input/input_state.h"

#include <gtest/gtest.h>

namespace {

using engine::InputState;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;

struct ButtonFrame {
    bool down;
    bool held;
    bool up;
};

// Reads the three views of button 0 together, so that a test compares a whole state and not one
// flag.
ButtonFrame Primary(const InputState& in) {
    return {in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0)};
}

void ExpectButton(const InputState& in, ButtonFrame expected) {
    const ButtonFrame actual = Primary(in);
    EXPECT_EQ(actual.down, expected.down);
    EXPECT_EQ(actual.held, expected.held);
    EXPECT_EQ(actual.up, expected.up);
}

// An edge needs a change of state. Pressing a button that is already held gives no new down edge,
// and releasing one that is already up gives no up edge.
TEST(InputStateTest, ButtonEdgesLastOneFrame) {
    InputState in;
    in.PressMouseButton(0);
    ExpectButton(in, {true, true, false});
    in.EndFrame();
    ExpectButton(in, {false, true, false});
    in.PressMouseButton(0);  // the feeder repeats a held button
    ExpectButton(in, {false, true, false});
    in.ReleaseMouseButton(0);
    ExpectButton(in, {false, false, true});
    in.EndFrame();
    ExpectButton(in, {false, false, false});
    in.ReleaseMouseButton(0);
    ExpectButton(in, {false, false, false});
    EXPECT_FALSE(in.GetMouseButton(1));
}

// The release must not erase the press: a quick click between two frames is still seen, though the
// button never reads as held.
TEST(InputStateTest, APressAndReleaseWithinOneFrameShowsBothEdges) {
    InputState in;
    in.PressMouseButton(1);
    in.ReleaseMouseButton(1);
    EXPECT_TRUE(in.GetMouseButtonDown(1));
    EXPECT_TRUE(in.GetMouseButtonUp(1));
    EXPECT_FALSE(in.GetMouseButton(1));
}

// Fed values are reduced to their sign: 0.3 reads as 1, -0.7 as -1, 5 as 1, and 0 stays 0.
// Vertical is fed the negated value and read through GetAxis, so both getters and both axes are
// covered.
TEST(InputStateTest, AxesAreRaw) {
    struct Case {
        float fed;
        float read;
    };
    const Case cases[] = {{0.3f, 1}, {-0.7f, -1}, {0, 0}, {5, 1}, {-1, -1}};
    InputState in;
    for (const Case& c : cases) {
        in.SetAxis("Horizontal", c.fed);
        in.SetAxis("Vertical", -c.fed);
        EXPECT_EQ(in.GetAxisRaw("Horizontal"), c.read) << c.fed;
        EXPECT_EQ(in.GetAxis("Vertical"), -c.read) << c.fed;
    }
    // An axis that was never fed reads as 0.
    EXPECT_EQ(in.GetAxisRaw("Jump"), 0);
}

TEST(InputStateTest, AxesHoldAcrossFramesWhileScrollAndKeyPressesClear) {
    InputState in;
    in.SetAxis("Horizontal", 1);
    in.AddScroll(1.5f);
    in.AddScroll(-0.5f);
    in.PressKey(Key::escape);
    // Scroll amounts within a frame add up: 1.5 and -0.5 give 1.0.
    EXPECT_FLOAT_EQ(in.GetAxisRaw("Mouse ScrollWheel"), 1.0f);
    EXPECT_TRUE(in.GetKeyDown(Key::escape));
    EXPECT_FALSE(in.GetKeyDown(Key::space));

    in.EndFrame();
    EXPECT_EQ(in.GetAxisRaw("Mouse ScrollWheel"), 0);
    EXPECT_FALSE(in.GetKeyDown(Key::escape));
    EXPECT_EQ(in.GetAxisRaw("Horizontal"), 1);
}

TEST(InputStateTest, EndedTouchesGoAndTheOthersBecomeStationary) {
    InputState in;
    in.SetTouches({
        {1, {10, 10}, {0, 0}, TouchPhase::began},
        {2, {20, 20}, {3, 4}, TouchPhase::moved},
        {3, {30, 30}, {0, 0}, TouchPhase::ended},
        {4, {40, 40}, {0, 0}, TouchPhase::canceled},
        {5, {50, 50}, {0, 0}, TouchPhase::stationary},
    });
    ASSERT_EQ(in.touchCount(), 5);
    in.EndFrame();

    // Fingers 3 and 4 are gone because they ended or were canceled. The remaining ones keep their
    // order, and finger 2 loses its movement of (3, 4) but keeps its position.
    ASSERT_EQ(in.touchCount(), 3);
    const int ids[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i) {
        const Touch& t = in.GetTouch(i);
        EXPECT_EQ(t.fingerId, ids[i]);
        EXPECT_EQ(t.phase, TouchPhase::stationary);
        EXPECT_EQ(t.deltaPosition, engine::vec2(0));
    }
    EXPECT_EQ(in.GetTouch(1).position, engine::vec2(20, 20));
}

}  // namespace
