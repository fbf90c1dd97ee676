#include "platform/core/host_fixture.h"
#include "platform/physics/physics_scene.h"

namespace {

using engine::vec3;

void ExpectNear(vec3 actual, vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

engine::Rigidbody& BodyOf(engine::GameObject& object) {
    return *object.GetComponent<engine::Rigidbody>();
}

TEST_F(HostTest, ABodyMovingOntoASolidBoxStopsAtItsFace) {
    struct Case {
        const char* name;
        vec3 direction;
        float wallDistance;  // centre to centre
    };
    // 0.1 units per step; the gaps are not whole steps, and the last one is no gap at all.
    const Case cases[] = {
        {"+x", {1, 0, 0}, 2.25f},  {"-x", {-1, 0, 0}, 2.25f},     {"+z", {0, 0, 1}, 1.73f},
        {"-z", {0, 0, -1}, 3.05f}, {"touching", {1, 0, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& body = MakeBody("Cube", vec3(0, 0.5f, 0), c.direction * 5.0f);
        auto& wall = MakeBox("Wall", vec3(0, 0.5f, 0) + c.direction * c.wallDistance, vec3(1));
        driver.Frames(40, 0.02f);
        ExpectNear(body.transform().position(),
                   vec3(0, 0.5f, 0) + c.direction * (c.wallDistance - 1.0f));
        ExpectNear(BodyOf(body).velocity(), vec3(0));
        engine::Destroy(body);
        engine::Destroy(wall);
        driver.Frame();
    }
}

TEST_F(HostTest, OnlyTheBlockedComponentOfTheVelocityStops) {
    auto& body = MakeBody("Cube", {0, 0.5f, 0}, {5, 0, 5});
    MakeBox("Wall", {1.45f, 0.5f, 0}, {1, 1, 20});
    driver.Frames(10, 0.02f);
    ExpectNear(body.transform().position(), {0.45f, 0.5f, 1.0f});
    ExpectNear(BodyOf(body).velocity(), {0, 0, 5});
}

TEST_F(HostTest, ABodySlidesPastBoxesItOnlyTouches) {
    // A corridor one unit wide: a floor of cells below, walls along both sides.
    for (int x = -1; x <= 8; ++x) {
        const float fx = static_cast<float>(x);
        MakeBox("Ground", {fx, -0.05f, 0}, {1, 0.1f, 1});
        MakeBox("Left", {fx, 0.5f, -1}, {1, 1, 1});
        MakeBox("Right", {fx, 0.5f, 1}, {1, 1, 1});
    }
    MakeBox("Above", {3, 1.5f, 0}, {1, 1, 1});
    auto& body = MakeBody("Cube", {0, 0.5f, 0}, {5, 0, 0});
    driver.Frames(60, 0.02f);
    ExpectNear(body.transform().position(), {6, 0.5f, 0});
    ExpectNear(BodyOf(body).velocity(), {5, 0, 0});
}

TEST_F(HostTest, SwitchedOffBoxesAndBodiesTakeNoPartInMovement) {
    auto& body = MakeBody("Cube", {0, 0.5f, 0}, {5, 0, 0});
    MakeBox("Disabled", {1.5f, 0.5f, 0}, {1, 1, 1})
        .GetComponent<engine::BoxCollider>()
        ->setEnabled(false);
    MakeBox("Inactive", {2.5f, 0.5f, 0}, {1, 1, 1}).SetActive(false);
    driver.Frames(30, 0.02f);
    ExpectNear(body.transform().position(), {3, 0.5f, 0});

    BodyOf(body).setEnabled(false);
    driver.Frames(10, 0.02f);
    ExpectNear(body.transform().position(), {3, 0.5f, 0});
}

TEST_F(HostTest, ColliderChangesOnAMovingBodyTakeEffectAtTheNextStep) {
    auto& body = MakeBody("Cube", {0, 0.5f, 0}, {5, 0, 0});
    MakeBox("Wall", {6, 0.5f, 0}, {1, 1, 1});
    driver.Frames(5, 0.02f);
    ExpectNear(body.transform().position(), {0.5f, 0.5f, 0});

    // A nose just ahead of the body, made while it moves: it is the body's own, so it does not
    // stop the body, and it meets the wall one unit early.
    auto& nose = MakeBox("Nose", {1.5f, 0.5f, 0}, {1, 1, 1});
    nose.transform().SetParent(&body.transform());
    driver.Frames(40, 0.02f);
    ExpectNear(body.transform().position(), {4, 0.5f, 0});

    // Taken off the body, the nose stays where it is and the body is stopped by it.
    nose.transform().SetParent(nullptr);
    BodyOf(body).setVelocity({-5, 0, 0});
    driver.Frames(5, 0.02f);
    BodyOf(body).setVelocity({5, 0, 0});
    driver.Frames(10, 0.02f);
    ExpectNear(body.transform().position(), {4, 0.5f, 0});
}

}  // namespace
