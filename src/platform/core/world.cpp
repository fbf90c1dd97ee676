/*
 * Owns the object tree of a run and drives it frame by frame. Created objects wake at once or when
 * the outermost build ends, and their behaviours get their steps from the update lists once
 * started. Destroying only marks an object and its children; FlushDestroys later makes their last
 * callbacks and frees them, so marked objects keep their memory until then. RunFrame fixes the
 * order: starts, fixed steps, updates, tasks, late updates, drawing, end-of-frame tasks,
 * destruction, then a pending scene load.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/core/behaviour.h"
#include "platform/core/run_static.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
// Counts for the whole process, not per world, so a service type keeps its slot when a new world
// starts.
std::size_t serviceSlots = 0;
}  // namespace

World::World(WorldOptions options)
    : localTime_(std::move(options.localTime)), random_(options.randomSeed) {
    if (currentWorld) throw std::logic_error("only one world may run at a time");
    currentWorld = this;
    ResetRunStatics();
}

World::~World() {
    // The world stays current while it empties, so OnDisable and OnDestroy can still use Time,
    // Destroy and the other free functions.
    DestroyEverything();
    currentWorld = nullptr;
}

void World::DestroyEverything() {
    for (const auto& object : objects_) {
        if (!object->destroying() && !object->transform().parent()) Destroy(*object);
    }
    FlushDestroys();
    tasks_.CancelAll();
}

World& World::current() {
    assert(currentWorld && "no world is running");
    return *currentWorld;
}

bool World::exists() {
    return currentWorld != nullptr;
}

std::size_t World::NextServiceSlot() {
    if (serviceSlots == kMaxServices) throw std::logic_error("too many kinds of service");
    return serviceSlots++;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    // A new child keeps its default local values, so it starts at its parent's origin instead of
    // the world's.
    if (parent) object.transform().SetParent(parent, false);
    if (buildDepth_ > 0) QueueAwake(object);
    return object;
}

GameObject& World::Instantiate(const Template& tmpl, vec3 position, quat rotation,
                               Transform* parent) {
    BeginBuild();
    GameObject& root = CreateObject(tmpl.name + "(Clone)", parent);
    if (tmpl.build) tmpl.build(root);
    // Set after the recipe, so these world-space values win over what it gave the root, and before
    // EndBuild, so that Awake sees them.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    EndBuild();
    return root;
}

GameObject& World::Place(const Template& tmpl, Transform* parent) {
    BeginBuild();
    GameObject& root = CreateObject(tmpl.name, parent);
    if (tmpl.build) tmpl.build(root);
    EndBuild();
    return root;
}

void World::EndBuild() {
    assert(buildDepth_ > 0);
    // Only the outermost build wakes objects: a recipe that instantiates another template goes
    // from depth 2 to 1 here and returns.
    if (--buildDepth_ > 0) return;
    // Nested builds started by a waking behaviour wake their own objects first.
    std::vector<GameObject*> waking;
    waking.swap(pendingAwake_);
    for (GameObject* object : waking) {
        object->pendingAwake_ = false;
        Wake(*object);
    }
}

void World::OnComponentAttached(Component& component) {
    GameObject& object = component.gameObject();
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) return;
    // It joins all three lists, since only a first call shows whether a callback is the empty
    // default; ForEachRunning then drops it.
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        list->push_back(behaviour);
    if (buildDepth_ > 0) {
        QueueAwake(object);
        return;
    }
    if (!object.destroying() && object.activeInHierarchy()) WakeBehaviour(*behaviour);
}

void World::QueueAwake(GameObject& object) {
    if (object.pendingAwake_) return;
    object.pendingAwake_ = true;
    pendingAwake_.push_back(&object);
}

void World::Wake(GameObject& object) {
    if (object.destroying() || !object.activeInHierarchy()) return;
    // Index loop: an Awake may add components to its own object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(object.components_[i].get()); b && !b->awake_) {
            WakeBehaviour(*b);
        }
    }
}

void World::WakeBehaviour(Behaviour& behaviour) {
    // Set first, so that an Awake which attaches a component or changes activity cannot wake this
    // behaviour again.
    behaviour.awake_ = true;
    behaviour.Awake();
    behaviour.OnActivityChanged();
}

void World::OnActivityChanged(GameObject& root) {
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        auto* b = dynamic_cast<Behaviour*>(&c);
        if (b && !b->awake_) {
            // An object that a recipe switches on wakes with the objects of that build.
            if (buildDepth_ == 0) {
                Wake(root);
            } else {
                QueueAwake(root);
            }
            continue;
        }
        c.OnActivityChanged();
    }
    const auto children = root.transform().children();
    for (Transform* child : children)
        OnActivityChanged(child->gameObject());
}

void World::Destroy(GameObject& object) {
    if (object.destroying()) return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (const auto& c : o->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                b->destroying_ = true;
                b->StopAllTasks();
            }
        }
        for (Transform* child : o->transform().children())
            stack.push_back(&child->gameObject());
    }
    // Colliders of a destroyed object are no longer hit, from now on.
    NotifyObjectsChanged();
    // Only the top is queued, as DestroyNow walks down to the children. A child destroyed before
    // its parent is queued earlier and has left the parent by the time that is reached, so it is
    // not destroyed twice.
    pendingDestroy_.push_back(&object);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root because a scene load tests roots only; the whole tree then
    // survives.
    object.transform().root().gameObject().surviving_ = true;
}

void World::FlushDestroys() {
    if (pendingDestroy_.empty()) return;
    // An OnDisable or OnDestroy may destroy further objects; these form the next batch, until none
    // are left.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        for (GameObject* object : batch)
            DestroyNow(*object);
    }
    // One pass per list, not one per destroyed object: a scene unload frees hundreds at once.
    std::sort(freedBehaviours_.begin(), freedBehaviours_.end());
    auto freed = [this](Behaviour* b) {
        return std::binary_search(freedBehaviours_.begin(), freedBehaviours_.end(), b);
    };
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_, &pendingStart_}) {
        std::erase_if(*list, freed);
    }
    freedBehaviours_.clear();
    std::erase_if(objects_, [](const auto& o) { return o->freed_; });
}

void World::DestroyNow(GameObject& object) {
    // Children first, so that no callback finds a half-destroyed parent.
    while (!object.transform().children().empty()) {
        // The child detaches itself from this list near the end of its own DestroyNow, which lets
        // the loop finish.
        DestroyNow(object.transform().children().back()->gameObject());
    }
    for (const auto& c : object.components_) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b) continue;
        if (b->live_) {
            b->live_ = false;
            b->OnDisable();
        }
        // A behaviour that never woke gets no OnDestroy.
        if (b->awake_) b->OnDestroy();
        freedBehaviours_.push_back(b);
    }
    // A separate pass, so that the callbacks above still find the object's other components
    // attached.
    for (const auto& c : object.components_)
        c->Detach();
    object.transform().SetParent(nullptr, false);
    object.EndLifetime();
    object.freed_ = true;
    if (object.pendingAwake_) std::erase(pendingAwake_, &object);
}

void World::NotifyObjectsChanged() {
    for (FrameSystem* system : systems_)
        system->ObjectsChanged();
}

GameObject* World::FindObject(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->destroying() && o->name() == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroying() && o->CompareTag(tag) && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

void World::LoadSceneNow(int index) {
    scenes_.Load(index);
    LoadPendingScene();
}

void World::LoadPendingScene() {
    if (!scenes_.pending_) return;
    const int index = *scenes_.pending_;
    // Cleared first, so that a Load called by a callback during the unload or the build is kept as
    // a new request.
    scenes_.pending_.reset();
    for (const auto& object : objects_) {
        if (!object->transform().parent() && !object->surviving_) Destroy(*object);
    }
    FlushDestroys();
    // Changed after the old scene is gone, so its OnDestroy callbacks still see their own scene as
    // the active one.
    scenes_.active_ = index;
    BeginBuild();
    scenes_.scenes_.at(index).recipe();
    EndBuild();
    FlushDestroys();
    scenes_.sceneLoaded.Raise(index);
}

void World::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // Index loop: a Start may create objects whose behaviours start in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        // Skips a behaviour that was queued twice and has started, or was switched off or
        // destroyed while it waited.
        if (b->started_ || !b->live_ || b->destroying_) continue;
        b->started_ = true;
        b->Start();
    }
    // One switched off again before it started is queued anew when it next comes on.
    std::erase_if(pendingStart_, [](Behaviour* b) { return b->started_ || !b->live_; });
}

template <class Callback>
void World::ForEachRunning(std::vector<Behaviour*>& list, bool Behaviour::*has, Callback callback) {
    // Index loop: behaviours created during the pass are appended and not started yet.
    bool dropped = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b->live_ && b->started_ && !b->destroying_) callback(*b);
        // Read after the callback, which may have just cleared the flag; erasing waits until the
        // loop ends, so the indices stay true.
        dropped = dropped || !(b->*has);
    }
    // A behaviour whose callback turned out to be the empty default leaves the list for good.
    if (dropped) std::erase_if(list, [has](Behaviour* b) { return !(b->*has); });
}

void World::RunFrame(float duration) {
    for (FrameSystem* system : systems_)
        system->BeginFrame();
    clock_.BeginFrame(duration);
    RunPendingStarts();
    // The tolerance keeps float drift from dropping a step when frames are exactly 0.02 s.
    constexpr float kStepTolerance = 1e-5f;
    fixedAccumulator_ += duration;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the next frame.
    while (fixedAccumulator_ + kStepTolerance >= Clock::kFixedStep) {
        fixedAccumulator_ -= Clock::kFixedStep;
        ForEachRunning(fixedUpdaters_, &Behaviour::hasFixedUpdate_,
                       [](Behaviour& b) { b.FixedUpdate(); });
        for (FrameSystem* system : systems_)
            system->FixedStep(Clock::kFixedStep);
    }
    // The tolerance can leave a tiny negative rest: 0.019995 counts as a full 0.02 step and leaves
    // -0.000005.
    fixedAccumulator_ = std::max(fixedAccumulator_, 0.0f);
    // Behaviours created in the fixed steps start here, before their first Update.
    RunPendingStarts();
    ForEachRunning(updaters_, &Behaviour::hasUpdate_, [](Behaviour& b) { b.Update(); });
    tasks_.ResumeFrameWaits(clock_.timeExact(), clock_.frameCount());
    ForEachRunning(lateUpdaters_, &Behaviour::hasLateUpdate_, [](Behaviour& b) { b.LateUpdate(); });
    for (FrameSystem* system : systems_)
        system->LateFrame(clock_.deltaTime());
    for (FrameSystem* system : systems_)
        system->Draw();
    tasks_.ResumeEndOfFrame();
    // Objects destroyed during the frame are freed before a new scene is built; that scene's
    // behaviours get their Start in the next frame.
    FlushDestroys();
    LoadPendingScene();
    for (FrameSystem* system : systems_)
        system->EndFrame();
}

// This and the shorthands below need a running world; World::exists() tells whether there is one.
const Clock& Time() {
    return World::current().clock();
}
SceneManager& Scenes() {
    return World::current().scenes();
}
RandomSource& Random() {
    return World::current().random();
}
LocalDateTime LocalNow() {
    return World::current().localNow();
}

GameObject& CreateObject(std::string name, Transform* parent) {
    return World::current().CreateObject(std::move(name), parent);
}
GameObject& Instantiate(const Template& tmpl, vec3 position, quat rotation, Transform* parent) {
    return World::current().Instantiate(tmpl, position, rotation, parent);
}
// The reference stays usable until the world next flushes its destroyed objects.
void Destroy(GameObject& object) {
    World::current().Destroy(object);
}
void DontDestroyOnLoad(GameObject& object) {
    World::current().DontDestroyOnLoad(object);
}
GameObject* FindObject(std::string_view name) {
    return World::current().FindObject(name);
}
GameObject* FindWithTag(std::string_view tag) {
    return World::current().FindWithTag(tag);
}

}  // namespace engine
