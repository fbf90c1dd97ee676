/*
 * Steps a ParticleSimulator by hand and checks how many particles an effect leaves and where they
 * lie. The fixture puts one sparkle effect on an object, and the tests play, move, stop or destroy
 * it between steps. The last test needs no simulation and compares the six trail styles directly.
 */
#include "platform/render/particle_simulator.h"

#include <set>
#include <tuple>

#include "art/install_art.h"
#include "art/mesh_names.h"
#include "platform/core/host_fixture.h"

namespace {

class ParticleSimulatorTest : public HostTest {
protected:
    ParticleSimulatorTest() { glissade::InstallArt(); }

    engine::GameObject& trail = engine::CreateObject("Sparkle");
    engine::ParticleEffect& effect =
        trail.AddComponent<engine::ParticleEffect>(glissade::particles::kSparkle);
    engine::ParticleSimulator simulator;

    // Advances in steps of 0.02 seconds until the given time is reached, so half a second takes
    // about 25 steps.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f)
            simulator.Step(0.02f);
    }
};

TEST_F(ParticleSimulatorTest, OnlyAPlayingEffectEmits) {
    Run(0.5f);
    EXPECT_EQ(simulator.particleCount(), 0);
    effect.Play();
    Run(0.5f);
    EXPECT_GT(simulator.particleCount(), 10);
}

TEST_F(ParticleSimulatorTest, AMovingEffectLeavesATrailAlongItsPath) {
    effect.Play();
    simulator.Step(0.02f);
    trail.transform().setPosition({-2.0f, 0.5f, 0.0f});
    // The effect jumped 2 units to the left since the last step. Some particles must lie beyond
    // -1, so they cannot all have stayed at the starting point.
    simulator.Step(0.1f);
    float leftmost = 0.0f;
    for (const engine::ParticleSprite& s : simulator.Sprites())
        leftmost = std::min(leftmost, s.position.x);
    EXPECT_LT(leftmost, -1.0f);
    EXPECT_GT(simulator.Sprites().back().position.x, -2.5f);
}

TEST_F(ParticleSimulatorTest, AStoppedEffectsParticlesLiveOutAndADestroyedOnesGoAtOnce) {
    effect.Play();
    Run(0.3f);
    effect.Stop();
    Run(0.1f);
    EXPECT_GT(simulator.particleCount(), 0);
    // By now emission has been stopped for about 1.1 seconds, long enough for the last sparkle to
    // run out.
    Run(1.0f);
    EXPECT_EQ(simulator.particleCount(), 0);

    effect.Play();
    Run(0.3f);
    engine::Destroy(trail);
    driver.Frame();
    // A single short step has to be enough here, whereas the stopped effect still had particles
    // after 0.1 seconds.
    simulator.Step(0.02f);
    EXPECT_EQ(simulator.particleCount(), 0);
}

TEST_F(ParticleSimulatorTest, EverySixTrailStylesLooksDifferent) {
    std::set<std::tuple<int, bool, float, float>> looks;
    for (const char* style : {glissade::particles::kSparkle, glissade::particles::kSmoke,
                              glissade::particles::kFlame, glissade::particles::kRainbow,
                              glissade::particles::kStars, glissade::particles::kBubbles}) {
        const engine::ParticleStyle& s = engine::ParticleStyleNamed(style);
        // The set drops equal entries, so six are left only if no two styles match in every part.
        // Doubling green keeps pure red (1) apart from pure green (2).
        looks.insert({static_cast<int>(s.shape), s.additive,
                      s.startColor.r + s.startColor.g * 2 + s.hueCycle, s.endSize - s.startSize});
    }
    EXPECT_EQ(looks.size(), 6u);
}

}  // namespace
