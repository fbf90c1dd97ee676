/*
 * Feeds made-up touches to a PinchZoomMove on a camera and checks where the camera ends up.
 * After() puts one frame's touches into the input, runs that frame and returns the new position.
 * Positions carry over between calls within a test, while each test starts again from kStart. The
 * expected numbers work out to 20 pixels of spread per unit of height and 60 pixels of mean
 * movement per unit of pan.
 */
#include "editor/pinch_zoom_move.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/host/headless_driver.h"
#include "platform/host/host.h"

namespace glissade::testing {
namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::vec2;
using engine::vec3;

constexpr vec3 kStart{0.0f, 10.0f, 0.0f};

// The position is where the finger is now; a frame ago it was at position - delta.
Touch Moving(int finger, vec2 position, vec2 delta) {
    return {finger, position, delta, TouchPhase::moved};
}

class PinchZoomMoveTest : public ::testing::Test {
protected:
    PinchZoomMoveTest() : driver_(host_) {
        engine::GameObject& camera = engine::CreateObject("Camera");
        camera.transform().setPosition(kStart);
        pinch_ = &camera.AddComponent<PinchZoomMove>();
        pinch_->minX = -5.0f;
        pinch_->maxX = 5.0f;
        pinch_->minY = 4.0f;
        pinch_->maxY = 20.0f;
        pinch_->minZ = -5.0f;
        pinch_->MaxZ = 5.0f;
    }

    vec3 After(std::vector<Touch> touches) {
        host_.input().SetTouches(std::move(touches));
        driver_.Frame();
        return pinch_->transform().position();
    }

    engine::Host host_;
    engine::HeadlessDriver driver_;
    PinchZoomMove* pinch_ = nullptr;
};

TEST_F(PinchZoomMoveTest, OnlyTwoMovingFingersMoveTheCamera) {
    const struct {
        const char* what;
        std::vector<Touch> touches;
    } cases[] = {
        {"one finger", {Moving(0, {100, 100}, {30, 0})}},
        {"three fingers",
         {Moving(0, {100, 100}, {30, 0}), Moving(1, {300, 100}, {30, 0}),
          Moving(2, {200, 300}, {30, 0})}},
        {"two still fingers", {Moving(0, {100, 100}, {0, 0}), Moving(1, {300, 100}, {0, 0})}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(After(c.touches), kStart) << c.what;
}

TEST_F(PinchZoomMoveTest, SpreadingLowersAndPinchingRaisesTheCamera) {
    // The fingers were 200 pixels apart and are now 240: 40 / 20 = 2 units lower.
    EXPECT_FLOAT_EQ(After({Moving(0, {80, 100}, {-20, 0}), Moving(1, {320, 100}, {20, 0})}).y,
                    8.0f);
    // From 240 pixels apart back to 200: 2 units up from the 8 left by the spread.
    EXPECT_FLOAT_EQ(After({Moving(0, {100, 100}, {20, 0}), Moving(1, {300, 100}, {-20, 0})}).y,
                    10.0f);
}

TEST_F(PinchZoomMoveTest, BothFingersMovingTogetherPanTheWayTheyMove) {
    // A mean movement of (60, -30) pixels: one unit towards +x, half a unit towards -z.
    const vec3 p = After({Moving(0, {100, 100}, {60, -30}), Moving(1, {300, 100}, {60, -30})});
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, kStart.y);
    EXPECT_FLOAT_EQ(p.z, -0.5f);
}

TEST_F(PinchZoomMoveTest, AZoomAndAPanInOneFrameBothTakeEffect) {
    // The gap grows from 120 to 240 pixels, 120 / 20 = 6 units down, and the mean movement is 60
    // pixels, one unit.
    const vec3 p = After({Moving(0, {100, 100}, {0, 0}), Moving(1, {340, 100}, {120, 0})});
    EXPECT_FLOAT_EQ(p.y, kStart.y - 6.0f);
    EXPECT_FLOAT_EQ(p.x, 1.0f);
}

TEST_F(PinchZoomMoveTest, TheCameraStaysWithinItsBounds) {
    const vec3 far =
        After({Moving(0, {100, 100}, {3000, 3000}), Moving(1, {300, 100}, {3000, 3000})});
    EXPECT_EQ(far, vec3(5.0f, kStart.y, 5.0f));
    // The gap grows from 0 to 2000 pixels, 100 units down, cut to minY.
    const vec3 low = After({Moving(0, {0, 100}, {-1000, 0}), Moving(1, {2000, 100}, {1000, 0})});
    EXPECT_FLOAT_EQ(low.y, 4.0f);
}

TEST_F(PinchZoomMoveTest, CrossedBoundsGiveTheLowerBoundBecauseItIsAppliedLast) {
    pinch_->minX = 3.0f;
    pinch_->maxX = -3.0f;
    pinch_->minY = 15.0f;
    pinch_->maxY = 12.0f;
    // x moves to -1, is cut to -3 by the upper bound and then raised to 3; the other order would
    // end at -3.
    const vec3 p = After({Moving(0, {100, 100}, {-60, 0}), Moving(1, {300, 100}, {-60, 0})});
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_FLOAT_EQ(p.y, 15.0f);
}

}  // namespace
}  // namespace glissade::testing
