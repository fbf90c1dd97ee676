/*
 * Runs the small moving parts of the menus on a host without a display and checks their angles,
 * positions and visibility after a known number of frames. Each test builds its objects, adds the
 * component and then lets the driver advance time in fixed steps. The expected figures follow from
 * the step length and the number of frames.
 */
#include <gtest/gtest.h>

#include "menus/error_frame.h"
#include "menus/menu_rotate.h"
#include "menus/trailer_camera_rotation.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"

namespace glissade {
namespace {

// The turn about the vertical axis, in degrees within (-180, 180].
float YawOf(const engine::Transform& t) {
    // A turn about +Y carries +X towards -Z, so z is negated to make such a turn positive. The
    // angle wraps: a turn of 200 degrees reads as -160.
    const engine::vec3 forward = t.rotation() * engine::vec3(1, 0, 0);
    return glm::degrees(std::atan2(-forward.z, forward.x));
}

class MenuDecorationsTest : public ::testing::Test {
protected:
    engine::Host host_;
    // Declared after the host because it is built from a reference to it.
    engine::HeadlessDriver driver_{host_};
};

TEST_F(MenuDecorationsTest, MenuRotateTurnsAHundredDegreesPerSecond) {
    auto& spinner = engine::CreateObject("Spinner").AddComponent<MenuRotate>();
    driver_.Frames(6, 0.1f);
    // The rotation set in a frame is that of the time before it: five frames of 0.1 s.
    EXPECT_NEAR(YawOf(spinner.transform()), 50.0f, 0.01f);
    // The counter already includes the sixth frame, 6 x 0.1 s, while the rotation above still
    // shows 0.5 s.
    EXPECT_NEAR(spinner.rot, 0.6f, 1e-5f);
}

TEST_F(MenuDecorationsTest, WithoutIncreaseTheTrailerRigTurnsSteadilyAndTheCameraStays) {
    engine::GameObject& rig = engine::CreateObject("Rig");
    engine::GameObject& cam = engine::CreateObject("Cam", &rig.transform());
    cam.transform().setLocalPosition({0, 2, -5});
    auto& rotation = rig.AddComponent<TrailerCameraRotation>();
    rotation.rotationSpeed = 30.0f;
    rotation.cam = &cam.transform();
    driver_.Frames(4, 0.5f);
    // Four frames of 0.5 s at 30 degrees per second make 60. Here the rig's rotation and the
    // counter agree within the same frame.
    EXPECT_NEAR(rotation.rot, 60.0f, 1e-4f);
    EXPECT_NEAR(YawOf(rig.transform()), 60.0f, 0.01f);
    EXPECT_EQ(cam.transform().localPosition(), engine::vec3(0, 2, -5));
}

TEST_F(MenuDecorationsTest, TheTrailerRigSpeedsUpOncePerFrameAndTheCameraDrifts) {
    engine::GameObject& rig = engine::CreateObject("Rig");
    engine::GameObject& cam = engine::CreateObject("Cam", &rig.transform());
    auto& rotation = rig.AddComponent<TrailerCameraRotation>();
    rotation.rotationIncrease = 3.0f;
    rotation.cam = &cam.transform();
    driver_.Frames(2, 1.0f);
    // increase: 3 then 6; rot: 3 + 6.
    EXPECT_NEAR(rotation.rot, 9.0f, 1e-4f);
    // Each frame moves the camera by a thirtieth of that frame's increase, along y and z alike: 9
    // / 30 = 0.3 in total.
    EXPECT_NEAR(cam.transform().localPosition().y, (3.0f + 6.0f) / 30.0f, 1e-5f);
    EXPECT_NEAR(cam.transform().localPosition().z, (3.0f + 6.0f) / 30.0f, 1e-5f);
    EXPECT_EQ(cam.transform().localPosition().x, 0.0f);
}

TEST_F(MenuDecorationsTest, AnErrorFrameHidesAfterOneAndAHalfSecondsWithoutRestarting) {
    engine::GameObject& frame = engine::CreateObject("ErrorFrame");
    frame.AddComponent<ErrorFrame>();
    driver_.RunFor(1.0f);
    // The frame is already active, so this call must not restart the wait. It is still shown at
    // 1.45 s and gone at 1.55 s, counted from the first showing.
    frame.SetActive(true);
    driver_.RunFor(0.45f);
    EXPECT_TRUE(frame.activeSelf());
    driver_.RunFor(0.1f);
    EXPECT_FALSE(frame.activeSelf());
    frame.SetActive(true);
    driver_.RunFor(1.4f);
    EXPECT_TRUE(frame.activeSelf()) << "shown again, it waits its full time again";
    driver_.RunFor(0.15f);
    EXPECT_FALSE(frame.activeSelf());
}

}  // namespace
}  // namespace glissade
