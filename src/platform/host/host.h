#pragma once

#include <functional>
#include <memory>

#include "platform/core/local_time.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/particle_simulator.h"
#include "platform/ui/ui_event_system.h"

namespace engine {

struct HostOptions {
    // The preference store; an in-memory one when empty.
    std::unique_ptr<PreferenceStore> prefs;
    unsigned randomSeed = 1;
    LocalTimeSource localTime = SystemLocalTime;
};

// The host engine of one run of the game: the world with the platform's systems joined to its
// frames, the same frame for a window and for a headless run. A frame: the pointer's UI events
// as it begins, the world's callbacks with a physics step after each fixed step, the particles
// once the frame's state is final, the drawing hook, and the frame's one-shot input cleared at
// its end. Exactly one host exists at a time; game code reaches it through the free functions
// (Scenes(), Time(), Input(), Prefs(), Physics(), Random(), FindObject(), ...).
class Host : public World, private FrameSystem {
public:
    explicit Host(HostOptions options = {});
    ~Host() override;

    static Host& current();

    InputState& input() { return input_; }
    PhysicsWorld& physics() { return physics_; }
    PreferenceStore& prefs() { return *prefs_; }
    const UiEventSystem& uiEvents() const { return uiEvents_; }
    const ParticleSimulator& particles() const { return particles_; }

    // Called in the drawing phase of each frame.
    void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

private:
    void BeginFrame() override;
    void FixedStep(float step) override;
    void LateFrame(float deltaTime) override;
    void Draw() override;
    void EndFrame() override;
    void ObjectsChanged() override;

    static constexpr double kSaveRetrySeconds = 1.0;
    std::unique_ptr<PreferenceStore> prefs_;
    double nextSaveRetry_ = 0.0;
    InputState input_;
    PhysicsWorld physics_;
    UiEventSystem uiEvents_;
    ParticleSimulator particles_;
    std::function<void()> draw_;
};

}  // namespace engine
