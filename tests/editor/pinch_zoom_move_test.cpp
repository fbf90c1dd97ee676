#include "editor/pinch_zoom_move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace glissade::testing {
namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::vec2;
using engine::vec3;

constexpr vec3 kStart{0.0f, 10.0f, 0.0f};

// The world distance on the board that a finger's pixel covers at a camera height.
float BoardUnitsPerPixel(float height) {
    return 2.0f * height * std::tan(glm::radians(60.0f) / 2.0f) /
           static_cast<float>(engine::ScreenSize().y);
}

// The position is where the finger is now; a frame ago it was at position - delta.
Touch Moving(int finger, vec2 position, vec2 delta) {
    return {finger, position, delta, TouchPhase::moved};
}

class PinchZoomMoveTest : public ::testing::Test {
protected:
    PinchZoomMoveTest() : driver_(host_) {
        engine::GameObject& camera = engine::CreateObject("Camera");
        camera.transform().setPosition(kStart);
        camera.AddComponent<engine::Camera>().fieldOfView = 60.0f;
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

TEST_F(PinchZoomMoveTest, SpreadingLowersAndPinchingRaisesTheCameraSoTheBoardFollows) {
    // From 200 pixels apart to 250: the board under the fingers must look 1.25 times larger,
    // which from straight above is a camera 1.25 times lower; pinching back restores it.
    EXPECT_FLOAT_EQ(After({Moving(0, {75, 100}, {-25, 0}), Moving(1, {325, 100}, {25, 0})}).y,
                    kStart.y / 1.25f);
    EXPECT_FLOAT_EQ(After({Moving(0, {100, 100}, {25, 0}), Moving(1, {300, 100}, {-25, 0})}).y,
                    kStart.y);
}

TEST_F(PinchZoomMoveTest, BothFingersMovingTogetherCarryTheBoardWithThem) {
    // The screen's right is the world's -x: the camera moves towards +x by the world distance
    // the fingers covered, so the board moves right with them; the same for up and +z.
    const vec3 p = After({Moving(0, {100, 100}, {60, -30}), Moving(1, {300, 100}, {60, -30})});
    EXPECT_FLOAT_EQ(p.x, 60.0f * BoardUnitsPerPixel(kStart.y));
    EXPECT_FLOAT_EQ(p.y, kStart.y);
    EXPECT_FLOAT_EQ(p.z, -30.0f * BoardUnitsPerPixel(kStart.y));
}

TEST_F(PinchZoomMoveTest, APinchFeelsTheSameAtEveryPixelDensity) {
    // The same gesture in points on a screen of three times the pixels moves the camera as far.
    const vec3 once = After({Moving(0, {100, 100}, {10, 20}), Moving(1, {300, 100}, {30, 20})});
    pinch_->transform().setPosition(kStart);
    engine::SetScreenSize({540 * 3, 960 * 3});
    const vec3 dense = After({Moving(0, {300, 300}, {30, 60}), Moving(1, {900, 300}, {90, 60})});
    engine::SetScreenSize({540, 960});
    EXPECT_NEAR(dense.x, once.x, 1e-5f);
    EXPECT_NEAR(dense.y, once.y, 1e-5f);
    EXPECT_NEAR(dense.z, once.z, 1e-5f);
}

TEST_F(PinchZoomMoveTest, AZoomAndAPanInOneFrameBothTakeEffect) {
    // 200 apart to 320 (one finger still, one moving 120): lower by 320/200, then the mean
    // movement of 60 pixels pans at the new height.
    const vec3 p = After({Moving(0, {100, 100}, {0, 0}), Moving(1, {420, 100}, {120, 0})});
    const float height = kStart.y * 200.0f / 320.0f;
    EXPECT_FLOAT_EQ(p.y, height);
    EXPECT_FLOAT_EQ(p.x, 60.0f * BoardUnitsPerPixel(height));
}

TEST_F(PinchZoomMoveTest, TheCameraStaysWithinItsBounds) {
    const vec3 far =
        After({Moving(0, {100, 100}, {3000, 3000}), Moving(1, {300, 100}, {3000, 3000})});
    EXPECT_EQ(far, vec3(5.0f, kStart.y, 5.0f));
    const vec3 low = After({Moving(0, {0, 100}, {-1000, 0}), Moving(1, {2200, 100}, {1000, 0})});
    EXPECT_FLOAT_EQ(low.y, 4.0f);
}

TEST_F(PinchZoomMoveTest, CrossedBoundsGiveTheLowerBoundBecauseItIsAppliedLast) {
    pinch_->minX = 3.0f;
    pinch_->maxX = -3.0f;
    pinch_->minY = 15.0f;
    pinch_->maxY = 12.0f;
    const vec3 p = After({Moving(0, {100, 100}, {-600, 0}), Moving(1, {300, 100}, {-600, 0})});
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_FLOAT_EQ(p.y, 15.0f);
}

}  // namespace
}  // namespace glissade::testing
