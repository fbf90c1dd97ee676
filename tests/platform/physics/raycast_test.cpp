#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/physics/physics_scene.h"

namespace {

using engine::vec3;

constexpr std::uint32_t kSolids = 1u << 0;
constexpr std::uint32_t kTriggers = 1u << 2;

const vec3 kOrigin{0, 0.5f, 0};

// Along -x from the cube's centre: a trigger gate (layer 2) from 0.5, a near wall from 1.5, a far
// wall from 3.5. The far wall is made first so that the nearest hit is not the first registered.
void BuildLine() {
    MakeBox("Far", {-4, 0.5f, 0}, vec3(1));
    MakeBox("Near", {-2, 0.5f, 0}, vec3(1));
    MakeBox("Gate", {-1, 0.5f, 0}, vec3(1), true, 2);
    MakeBody("Cube", kOrigin, vec3(0));
}

struct RayCase {
    const char* name;
    vec3 direction;
    float length;
    std::uint32_t mask;
    const char* hitName;  // null when nothing is hit
    float distance;
    std::function<void()> setup = [] {};
};

TEST(RaycastTest, ReturnsTheNearestEnabledColliderWithinTheLengthOnTheMaskedLayers) {
    const RayCase cases[] = {
        {"every layer", {-1, 0, 0}, 10, engine::kAllLayers, "Gate", 0.5f},
        {"solids only", {-1, 0, 0}, 10, kSolids, "Near", 1.5f},
        {"triggers only", {-1, 0, 0}, 10, kTriggers, "Gate", 0.5f},
        {"short of the near wall", {-1, 0, 0}, 1.4f, kSolids, nullptr, 0},
        {"length is in world units", {-3, 0, 0}, 1.6f, kSolids, "Near", 1.5f},
        {"nothing that way", {1, 0, 0}, 10, engine::kAllLayers, nullptr, 0},
        {"no layer", {-1, 0, 0}, 10, 0u, nullptr, 0},
        {"near collider disabled",
         {-1, 0, 0},
         10,
         kSolids,
         "Far",
         3.5f,
         [] {
             engine::FindObject("Near")->GetComponent<engine::BoxCollider>()->setEnabled(false);
         }},
        {"near object inactive",
         {-1, 0, 0},
         10,
         kSolids,
         "Far",
         3.5f,
         [] { engine::FindObject("Near")->SetActive(false); }},
        {"near object destroyed",
         {-1, 0, 0},
         10,
         kSolids,
         "Far",
         3.5f,
         [] { engine::Destroy(*engine::FindObject("Near")); }},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Host host;
        BuildLine();
        c.setup();
        engine::RaycastHit hit;
        const bool found = host.physics().Raycast(kOrigin, c.direction, c.length, c.mask, hit);
        ASSERT_EQ(found, c.hitName != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.gameObject->name(), c.hitName);
        EXPECT_EQ(&hit.collider->gameObject(), hit.gameObject);
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        EXPECT_NEAR(hit.point.x, kOrigin.x - c.distance, 1e-5f);
        EXPECT_NEAR(hit.point.y, kOrigin.y, 1e-5f);
        EXPECT_NEAR(hit.point.z, kOrigin.z, 1e-5f);
    }
}

}  // namespace
