#include "platform/host/host.h"

#include "platform/prefs/memory_preference_store.h"

namespace engine {

Host::Host(HostOptions options)
    : World(WorldOptions{.randomSeed = options.randomSeed,
                         .localTime = std::move(options.localTime)}),
      prefs_(options.prefs ? std::move(options.prefs) : std::make_unique<MemoryPreferenceStore>()) {
    // Taken from the member, since options.prefs has already been moved from. The world gets bare
    // pointers; the host keeps ownership.
    Provide<PreferenceStore>(prefs_.get());
    Provide<InputState>(&input_);
    Provide<PhysicsWorld>(&physics_);
    AddSystem(*this);
}

Host::~Host() {
    // The objects go while the systems they use are still here.
    DestroyEverything();
    RemoveSystem(*this);
}

Host& Host::current() {
    // The cast is unchecked, so it relies on the current world being a Host.
    return static_cast<Host&>(World::current());
}

void Host::BeginFrame() {
    uiEvents_.Process(input_);
}

void Host::FixedStep(float step) {
    physics_.Step(step);
}

void Host::LateFrame(float deltaTime) {
    particles_.Step(deltaTime);
}

void Host::Draw() {
    if (draw_) draw_();
}

void Host::EndFrame() {
    input_.EndFrame();
    // What could not be saved is tried again about once a second, never in every frame.
    if (clock().timeExact() >= nextSaveRetry_) {
        nextSaveRetry_ = clock().timeExact() + kSaveRetrySeconds;
        prefs_->RetryUnsaved();
    }
}

void Host::ObjectsChanged() {
    physics_.ForgetQueries();
}

}  // namespace engine
