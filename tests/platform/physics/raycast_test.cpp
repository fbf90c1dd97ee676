/*
 * Casts rays at a small row of boxes and checks what is hit, how far away and at which point. A
 * table drives the first test: a case builds the row, may change the scene, then casts, once
 * through the plain Raycast and once through a KeptRay that already holds the answer from before
 * the change. A fresh host per pass keeps one case's changes out of the next. The second test
 * leaves the scene alone and changes the ray instead, reusing one KeptRay.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/physics/physics_scene.h"

namespace {

using engine::vec3;

// Bit n of a mask selects layer n. The walls and the cube take MakeBox's default layer 0.
constexpr std::uint32_t kSolids = 1u << 0;
constexpr std::uint32_t kTriggers = 1u << 2;

const vec3 kOrigin{0, 0.5f, 0.5f};

// The line runs along the middle of a row of the broad phase's cells, and rays of up to 5 units
// look at few enough of them for their answers to be kept: the cases also show that a kept
// answer is given up when anything it depends on changes.
// Along -x from the cube's centre: a trigger gate (layer 2) from 0.5, a near wall from 1.5, a far
// wall from 3.5. The far wall is made first so that the nearest hit is not the first registered.
void BuildLine() {
    MakeBox("Far", {-4, 0.5f, 0.5f}, vec3(1));
    MakeBox("Near", {-2, 0.5f, 0.5f}, vec3(1));
    MakeBox("Gate", {-1, 0.5f, 0.5f}, vec3(1), true, 2);
    // The rays start inside this solid cube, which is itself on layer 0. The expected hits skip
    // it: towards -x the solids answer is Near at 1.5, and towards +x there is no hit at all.
    MakeBody("Cube", kOrigin, vec3(0));
}

// One ray with its expected answer. The distance counts only when hitName is set, and setup
// changes the scene after BuildLine, doing nothing by default.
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
        {"every layer", {-1, 0, 0}, 5, engine::kAllLayers, "Gate", 0.5f},
        {"solids only", {-1, 0, 0}, 5, kSolids, "Near", 1.5f},
        {"triggers only", {-1, 0, 0}, 5, kTriggers, "Gate", 0.5f},
        {"short of the near wall", {-1, 0, 0}, 1.4f, kSolids, nullptr, 0},
        {"length is in world units", {-3, 0, 0}, 1.6f, kSolids, "Near", 1.5f},
        {"nothing that way", {1, 0, 0}, 5, engine::kAllLayers, nullptr, 0},
        {"no layer", {-1, 0, 0}, 5, 0u, nullptr, 0},
        {"near collider disabled",
         {-1, 0, 0},
         5,
         kSolids,
         "Far",
         3.5f,
         [] {
             engine::FindObject("Near")->GetComponent<engine::BoxCollider>()->setEnabled(false);
         }},
        {"near object inactive",
         {-1, 0, 0},
         5,
         kSolids,
         "Far",
         3.5f,
         [] { engine::FindObject("Near")->SetActive(false); }},
        {"near object destroyed",
         {-1, 0, 0},
         5,
         kSolids,
         "Far",
         3.5f,
         [] { engine::Destroy(*engine::FindObject("Near")); }},
        {"near object moved off the line",
         {-1, 0, 0},
         5,
         kSolids,
         "Far",
         3.5f,
         [] {
             // Near now spans z 2.5 to 3.5, while the ray stays at z 0.5.
             engine::FindObject("Near")->transform().setPosition({-2, 0.5f, 3});
         }},
        {"near collider shrunk off the line",
         {-1, 0, 0},
         5,
         kSolids,
         "Far",
         3.5f,
         [] {
             auto* box = engine::FindObject("Near")->GetComponent<engine::BoxCollider>();
             // Raising the centre by 2 puts the box at y 2 to 3, above the ray at 0.5, though the
             // object's own position stays as it was.
             box->setCenter({0, 2, 0});
         }},
        {"near object moved to the gate's layer",
         {-1, 0, 0},
         5,
         kSolids,
         "Far",
         3.5f,
         [] { engine::FindObject("Near")->setLayer(2); }},
        {"a wall placed in front",
         {-1, 0, 0},
         5,
         kSolids,
         "Close",
         0.6f,
         [] {
             // Close spans x -1.6 to -0.6, so its near face is 0.6 away, ahead of Near at 1.5.
             MakeBox("Close", {-1.1f, 0.5f, 0.5f}, vec3(1));
         }},
        {"a wall placed beyond everything so far",
         {1, 0, 0},
         5,
         kSolids,
         "Beyond",
         2.5f,
         [] {
             // The kept answer here is a miss, which a new collider has to overturn. Its near face
             // is at 3 - 0.5 = 2.5.
             auto& box = engine::CreateObject("Beyond");
             box.transform().setPosition({3, 0.5f, 0.5f});
             box.AddComponent<engine::BoxCollider>(vec3(0.0f), vec3(1.0f), false);
         }},
        {"parent of the near wall switched off",
         {-1, 0, 0},
         5,
         kSolids,
         "Far",
         3.5f,
         [] {
             // Near's own active flag and collider stay on; switching off the parent has to be
             // enough.
             auto& holder = engine::CreateObject("Holder");
             engine::FindObject("Near")->transform().SetParent(&holder.transform());
             holder.SetActive(false);
         }},
    };
    for (const RayCase& c : cases) {
        for (const bool repeated : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (repeated ? ", cast again" : ", cast once"));
            // The builders take no host, so this one is made before BuildLine runs.
            engine::Host host;
            BuildLine();
            // The repeated ray was cast before the change: its kept answer must not be given.
            engine::KeptRay kept;
            engine::RaycastHit hit;
            if (repeated) host.physics().Raycast(kept, kOrigin, c.direction, c.length, c.mask, hit);
            c.setup();
            // Clears what the first cast found, so that the checks below cannot pass on an old
            // hit.
            hit = {};
            const bool found =
                repeated ? host.physics().Raycast(kept, kOrigin, c.direction, c.length, c.mask, hit)
                         : host.physics().Raycast(kOrigin, c.direction, c.length, c.mask, hit);
            ASSERT_EQ(found, c.hitName != nullptr);
            if (!found) continue;
            EXPECT_EQ(hit.gameObject->name(), c.hitName);
            EXPECT_EQ(&hit.collider->gameObject(), hit.gameObject);
            EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
            // Normalizing makes the distance count in world units: for direction {-3, 0, 0} and
            // distance 1.5 the point is at x -1.5, not -4.5.
            const vec3 expected = kOrigin + glm::normalize(c.direction) * c.distance;
            EXPECT_NEAR(hit.point.x, expected.x, 1e-5f);
            EXPECT_NEAR(hit.point.y, expected.y, 1e-5f);
            EXPECT_NEAR(hit.point.z, expected.z, 1e-5f);
        }
    }
}

// The scene stays the same throughout, so a new answer can come only from comparing the ray
// itself: mask, length and origin are changed in turn.
TEST(KeptRayTest, AnotherRayCastThroughTheSameHolderIsWorkedOutAfresh) {
    engine::Host host;
    BuildLine();
    engine::KeptRay kept;
    engine::RaycastHit hit;
    ASSERT_TRUE(host.physics().Raycast(kept, kOrigin, {-1, 0, 0}, 5, kSolids, hit));
    EXPECT_EQ(hit.gameObject->name(), "Near");
    ASSERT_TRUE(host.physics().Raycast(kept, kOrigin, {-1, 0, 0}, 5, kTriggers, hit));
    EXPECT_EQ(hit.gameObject->name(), "Gate");
    // The gate's face is 0.5 away, just out of reach of 0.4.
    EXPECT_FALSE(host.physics().Raycast(kept, kOrigin, {-1, 0, 0}, 0.4f, kTriggers, hit));
    // The start at x -1.6 lies inside Near (-2.5 to -1.5), which is passed over as the cube was;
    // Far's face at -3.5 is 1.9 away.
    ASSERT_TRUE(
        host.physics().Raycast(kept, kOrigin + vec3(-1.6f, 0, 0), {-1, 0, 0}, 5, kSolids, hit));
    EXPECT_EQ(hit.gameObject->name(), "Far");
}

}  // namespace
