#include <benchmark/benchmark.h>

#include <vector>

#include "platform/host/host.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace {

using engine::vec3;

constexpr int kColumns = 12;
constexpr int kRows = 17;
constexpr int kSlots = kColumns * kRows;
constexpr int kCubeRow = 8;
constexpr int kWalls = 60;
constexpr int kTriggers = 40;
constexpr int kTriggerLayer = 2;
constexpr float kCubeSpeed = 5.0f;

vec3 SlotCentre(int slot) {
    return {5.5f - static_cast<float>(slot % kColumns), 0.0f,
            static_cast<float>(slot / kColumns) - 8.0f};
}

void AddBox(vec3 position, vec3 size, bool trigger, int layer) {
    auto& box = engine::CreateObject("Box");
    box.transform().setPosition(position);
    box.setLayer(layer);
    box.AddComponent<engine::BoxCollider>(vec3(0.0f), size, trigger);
}

// A full board: a thin ground box under every slot, walls on every third slot off the cube's
// row (some line both sides of it), triggers on every third free slot, and a cube that slides
// along its row through the triggers in it.
engine::Rigidbody& BuildBoard() {
    std::vector<bool> taken(kSlots, false);
    for (int slot = 0; slot < kSlots; ++slot) {
        AddBox(SlotCentre(slot) + vec3(0.0f, -0.05f, 0.0f), {1.0f, 0.1f, 1.0f}, false, 0);
    }
    for (int slot = 0, walls = 0; slot < kSlots && walls < kWalls; ++slot) {
        if (slot / kColumns == kCubeRow || slot % 3 != 0) continue;
        AddBox(SlotCentre(slot) + vec3(0.0f, 0.5f, 0.0f), vec3(1.0f), false, 0);
        taken[slot] = true;
        ++walls;
    }
    for (int slot = 0, free = 0, triggers = 0; slot < kSlots && triggers < kTriggers; ++slot) {
        if (taken[slot] || free++ % 3 != 0) continue;
        AddBox(SlotCentre(slot) + vec3(0.0f, 0.5f, 0.0f), vec3(1.0f), true, kTriggerLayer);
        ++triggers;
    }
    auto& cube = engine::CreateObject("Cube");
    cube.AddComponent<engine::BoxCollider>(vec3(0.0f), vec3(1.0f), false);
    return cube.AddComponent<engine::Rigidbody>();
}

// Puts the cube back at the row's first slot, moving towards its last.
void Launch(engine::Rigidbody& body) {
    body.transform().setPosition(SlotCentre(kCubeRow * kColumns) + vec3(0.0f, 0.5f, 0.0f));
    body.setVelocity({-kCubeSpeed, 0.0f, 0.0f});
}

void BM_FixedStep(benchmark::State& state) {
    engine::Host host;
    engine::Rigidbody& body = BuildBoard();
    Launch(body);
    const float lastColumnX = SlotCentre(kColumns - 1).x;
    for (auto _ : state) {
        host.physics().Step(engine::Clock::kFixedStep);
        if (body.transform().position().x <= lastColumnX) Launch(body);
    }
}
BENCHMARK(BM_FixedStep);

// The cube's look-ahead: one unit from a slot's centre towards the next, solids only.
void BM_LookAheadRaycast(benchmark::State& state) {
    engine::Host host;
    Launch(BuildBoard());
    int slot = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        const vec3 origin = SlotCentre(slot) + vec3(0.0f, 0.5f, 0.0f);
        benchmark::DoNotOptimize(
            host.physics().Raycast(origin, {-1.0f, 0.0f, 0.0f}, 1.0f, 1u, hit));
        slot = (slot + 1) % kSlots;
    }
}
BENCHMARK(BM_LookAheadRaycast);

}  // namespace
