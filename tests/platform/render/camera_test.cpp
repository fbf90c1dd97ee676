/*
 * Checks the camera by turning screen points into rays and following them down to the ground
 * plane, where the expected positions are easy to work out. The fixture builds one tagged camera
 * above the origin, and the tests use it for directions, round trips through WorldToScreenPoint, a
 * physics raycast and the choice of main camera. Screen coordinates are in pixels, with y growing
 * upwards.
 */
#include "platform/render/camera.h"

#include "platform/core/host_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/render/screen.h"

namespace {

// The board camera: straight down from 21 units, the top of the screen towards world -z.
class CameraTest : public HostTest {
protected:
    CameraTest() {
        engine::GameObject& object = engine::CreateObject("Main Camera");
        object.setTag("MainCamera");
        const engine::quat lookDown = glm::angleAxis(glm::radians(90.0f), engine::vec3(1, 0, 0));
        // The right-hand rotation applies first. It tips the view from +z to straight down, which
        // leaves the top of the screen towards +z; the half turn about y then brings the top to -z
        // and screen right to -x.
        object.transform().setRotation(engine::TurnAboutY(180.0f) * lookDown);
        object.transform().setPosition({0.0f, 21.0f, 0.0f});
        camera = &object.AddComponent<engine::Camera>();
    }

    // Where a ray from the camera meets the ground plane y = 0.
    static engine::vec3 OnGround(const engine::Ray& ray) {
        // Solves origin.y + t * direction.y = 0 for t. From a height of 21 with a direction of -1
        // in y, t is 21. A level ray has no answer, so the ray must point up or down.
        return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    }

    engine::Camera* camera = nullptr;
};

TEST_F(CameraTest, TheScreenCentreLooksStraightDown) {
    const engine::Ray ray = camera->ScreenPointToRay({270.0f, 480.0f});
    EXPECT_NEAR(ray.direction.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ray.direction.y, -1.0f, 1e-5f);
    EXPECT_NEAR(ray.direction.z, 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(OnGround(ray)), 0.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenRightIsWorldMinusXAndScreenUpIsWorldMinusZ) {
    const engine::vec3 right = OnGround(camera->ScreenPointToRay({500.0f, 480.0f}));
    const engine::vec3 up = OnGround(camera->ScreenPointToRay({270.0f, 900.0f}));
    EXPECT_LT(right.x, -1.0f);
    EXPECT_NEAR(right.z, 0.0f, 1e-4f);
    EXPECT_LT(up.z, -1.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-4f);
}

TEST_F(CameraTest, ARayThroughAPointsScreenPositionComesBackToThePoint) {
    for (const engine::vec3 point :
         {engine::vec3(5.5f, 0.0f, -8.0f), engine::vec3(-5.5f, 0.0f, 8.0f),
          engine::vec3(2.0f, 0.0f, 3.0f)}) {
        const engine::vec3 screen = camera->WorldToScreenPoint(point);
        // z is the depth along the view. The camera looks straight down from 21, so every point on
        // the ground has the same depth, however far out it lies.
        EXPECT_NEAR(screen.z, 21.0f, 1e-3f);
        const engine::vec3 back = OnGround(camera->ScreenPointToRay(engine::vec2(screen)));
        EXPECT_NEAR(glm::distance(back, point), 0.0f, 1e-3f);
    }
}

TEST_F(CameraTest, ThePointerRayHitsTheColliderUnderIt) {
    engine::GameObject& slot = engine::CreateObject("Ground 13");
    slot.transform().setPosition({4.5f, 0.0f, -7.0f});
    slot.AddComponent<engine::Collider>(engine::vec3(0.0f, 0.6f, 0.0f),
                                        engine::vec3(1.0f, 1.4f, 1.0f), true);
    // The target is 0.1 and 0.2 away from the slot's own position, so the hit does not depend on
    // aiming at its exact middle.
    const engine::Ray ray =
        camera->ScreenPointToRay(engine::vec2(camera->WorldToScreenPoint({4.6f, 0.0f, -6.8f})));
    engine::RaycastHit hit;
    ASSERT_TRUE(
        engine::Physics().Raycast(ray.origin, ray.direction, 1000.0f, engine::kAllLayers, hit));
    EXPECT_EQ(hit.gameObject, &slot);
}

TEST_F(CameraTest, FollowsTheScreensShape) {
    engine::SetScreenSize({960, 540});
    const engine::vec3 edge = OnGround(camera->ScreenPointToRay({960.0f, 270.0f}));
    engine::SetScreenSize({540, 960});
    const engine::vec3 narrowEdge = OnGround(camera->ScreenPointToRay({540.0f, 480.0f}));
    // Screen right is world -x, so both edges are negated. With the vertical view angle fixed, the
    // half width follows width / height: 960/540 is about 1.78 and 540/960 about 0.56, a ratio of
    // about 3.16, just over the 3 asked for.
    EXPECT_GT(-edge.x, -narrowEdge.x * 3.0f);
}

TEST_F(CameraTest, TheMainCameraIsTheOneTaggedSo) {
    engine::CreateObject("Other").AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), camera);
    // With the tagged camera's object inactive, main() has to fall back on the untagged one
    // instead of returning null.
    camera->gameObject().SetActive(false);
    EXPECT_NE(engine::Camera::main(), nullptr);
    EXPECT_NE(engine::Camera::main(), camera);
}

}  // namespace
