/*
 * Runs one game at a time: it owns the objects, wakes their behaviours, drives the frame and frees
 * what was destroyed. A new behaviour joins the updater lists and, if its object is active, wakes
 * at once or when the outermost build ends; Start follows from pendingStart_. Destruction has two
 * stages: Destroy marks a subtree and queues its root, then FlushDestroys runs the last callbacks
 * and releases the memory. The lists hold raw pointers, so a flush must clear them of freed
 * behaviours before it erases the objects.
 */
#include "platform/core/host.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/core/behaviour.h"
#include "platform/core/run_static.h"
#include "platform/prefs/memory_preference_store.h"

namespace engine {

namespace {
Host* currentHost = nullptr;
}  // namespace

Host::Host(HostOptions options)
    : prefs_(options.prefs ? std::move(options.prefs) : std::make_unique<MemoryPreferenceStore>()),
      localTime_(std::move(options.localTime)),
      random_(options.randomSeed) {
    // Thrown before currentHost changes; a constructor that throws runs no destructor, so the
    // first host stays current.
    if (currentHost) throw std::logic_error("only one host may run at a time");
    currentHost = this;
    // Registered statics are reset here so that state from an earlier host in the same process
    // does not reach this run.
    ResetRunStatics();
}

Host::~Host() {
    for (const auto& object : objects_) {
        if (!object->destroying() && !object->transform().parent()) Destroy(*object);
    }
    FlushDestroys();
    tasks_.CancelAll();
    // Cleared after the flush, so that OnDisable and OnDestroy can still use the free functions.
    currentHost = nullptr;
}

Host& Host::current() {
    assert(currentHost && "no host is running");
    return *currentHost;
}

bool Host::exists() {
    return currentHost != nullptr;
}

GameObject& Host::CreateObject(std::string name, Transform* parent) {
    // Held by unique_ptr, so references to objects stay valid when the vector grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) object.transform().SetParent(parent, false);
    // Outside a build there is nothing to wake yet: the object has no components, and a behaviour
    // attached later wakes as it is attached.
    if (buildDepth_ > 0) QueueAwake(object);
    return object;
}

GameObject& Host::Instantiate(const Template& tmpl, vec3 position, quat rotation,
                              Transform* parent) {
    // The build holds back waking until the recipe has run and the position and rotation are set.
    // A template without a recipe gives a bare object.
    BeginBuild();
    GameObject& root = CreateObject(tmpl.name + "(Clone)", parent);
    if (tmpl.build) tmpl.build(root);
    // Set after the recipe, so they replace a position or rotation the recipe gave the root.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    EndBuild();
    return root;
}

GameObject& Host::Place(const Template& tmpl, Transform* parent) {
    BeginBuild();
    GameObject& root = CreateObject(tmpl.name, parent);
    if (tmpl.build) tmpl.build(root);
    EndBuild();
    return root;
}

void Host::EndBuild() {
    assert(buildDepth_ > 0);
    // Only the outermost build wakes objects: at depth 2 the inner end lowers the count to 1 and
    // returns.
    if (--buildDepth_ > 0) return;
    // Nested builds started by a waking behaviour wake their own objects first.
    std::vector<GameObject*> waking;
    waking.swap(pendingAwake_);
    for (GameObject* object : waking) {
        // Cleared before waking, so that a build started by an Awake can queue this object again.
        object->pendingAwake_ = false;
        Wake(*object);
    }
}

void Host::OnComponentAttached(Component& component) {
    GameObject& object = component.gameObject();
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) return;
    // The behaviour joins all three lists untested; ForEachRunning later drops it from those whose
    // callback proves to be the empty default.
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        list->push_back(behaviour);
    if (buildDepth_ > 0) {
        QueueAwake(object);
        return;
    }
    // On an inactive object the behaviour stays asleep until OnActivityChanged finds the object
    // switched on.
    if (!object.destroying() && object.activeInHierarchy()) WakeBehaviour(*behaviour);
}

void Host::QueueAwake(GameObject& object) {
    if (object.pendingAwake_) return;
    object.pendingAwake_ = true;
    pendingAwake_.push_back(&object);
}

void Host::Wake(GameObject& object) {
    if (object.destroying() || !object.activeInHierarchy()) return;
    // Index loop: an Awake may add components to its own object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // A behaviour attached by an Awake outside a build has already woken in
        // OnComponentAttached; awake_ keeps this loop from waking it twice.
        if (auto* b = dynamic_cast<Behaviour*>(object.components_[i].get()); b && !b->awake_) {
            WakeBehaviour(*b);
        }
    }
}

void Host::WakeBehaviour(Behaviour& behaviour) {
    // Set before the call, so that a Wake reached from inside Awake does not wake this behaviour
    // again.
    behaviour.awake_ = true;
    behaviour.Awake();
    behaviour.OnActivityChanged();
}

// Walks the subtree depth first. A sleeping behaviour is woken instead of told, because
// WakeBehaviour passes the activity on itself. Wake covers the whole object: with two sleepers on
// an active object, the first turn wakes both and the second is then told once more in its own
// turn.
void Host::OnActivityChanged(GameObject& root) {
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

void Host::Destroy(GameObject& object) {
    // Also covers a child of an object already destroyed, since the mark is on the whole subtree.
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
    physics_.ForgetQueries();
    // Only the top object is queued; DestroyNow reaches the rest. If a child is destroyed and then
    // its parent, both are queued in that order, and the child is detached before the parent's
    // turn, so it is not destroyed twice.
    pendingDestroy_.push_back(&object);
}

void Host::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root because a scene load looks only at roots.
    object.transform().root().gameObject().surviving_ = true;
}

void Host::FlushDestroys() {
    if (pendingDestroy_.empty()) return;
    // Repeats because OnDisable and OnDestroy may call Destroy, which fills the queue again.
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
    // Erased last: the passes above still read behaviours that these objects own.
    std::erase_if(objects_, [](const auto& o) { return o->freed_; });
}

void Host::DestroyNow(GameObject& object) {
    // Children first, so that no callback finds a half-destroyed parent.
    while (!object.transform().children().empty()) {
        DestroyNow(object.transform().children().back()->gameObject());
    }
    for (const auto& c : object.components_) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b) continue;
        // OnDisable goes only to a live behaviour and OnDestroy only to one that has woken, so one
        // that never woke gets no OnDestroy.
        if (b->live_) {
            b->live_ = false;
            b->OnDisable();
        }
        if (b->awake_) b->OnDestroy();
        freedBehaviours_.push_back(b);
    }
    // A second loop, so that the callbacks above run before any of the object's components is
    // detached.
    for (const auto& c : object.components_)
        c->Detach();
    object.transform().SetParent(nullptr, false);
    // A Ref to the object reads as null from here on, although the memory lasts until
    // FlushDestroys erases it.
    object.EndLifetime();
    object.freed_ = true;
    // An object destroyed during a build, before it woke, must not leave its address in the queue.
    if (object.pendingAwake_) std::erase(pendingAwake_, &object);
}

GameObject* Host::FindObject(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->destroying() && o->name() == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* Host::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroying() && o->CompareTag(tag) && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

void Host::LoadSceneNow(int index) {
    scenes_.Load(index);
    LoadPendingScene();
}

void Host::LoadPendingScene() {
    if (!scenes_.pending_) return;
    const int index = *scenes_.pending_;
    // Cleared before any callback or the recipe runs, so a load requested by one of them stays
    // pending for the next call.
    scenes_.pending_.reset();
    for (const auto& object : objects_) {
        if (!object->transform().parent() && !object->surviving_) Destroy(*object);
    }
    // The old scene's last callbacks run before the new scene's recipe.
    FlushDestroys();
    scenes_.active_ = index;
    BeginBuild();
    scenes_.scenes_.at(index).recipe();
    EndBuild();
    // Objects destroyed while the new scene was built are gone before sceneLoaded is raised.
    FlushDestroys();
    scenes_.sceneLoaded.Raise(index);
}

void Host::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // Index loop: a Start may create objects whose behaviours start in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        // QueueStart does not look for duplicates; started_ keeps a behaviour that was queued
        // twice from starting twice.
        if (b->started_ || !b->live_ || b->destroying_) continue;
        b->started_ = true;
        b->Start();
    }
    // One switched off again before it started is queued anew when it next comes on.
    std::erase_if(pendingStart_, [](Behaviour* b) { return b->started_ || !b->live_; });
}

template <class Callback>
void Host::ForEachRunning(std::vector<Behaviour*>& list, bool Behaviour::*has, Callback callback) {
    // Index loop: behaviours created during the pass are appended and not started yet.
    bool dropped = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b->live_ && b->started_ && !b->destroying_) callback(*b);
        // The flag is read after the callback, which may have changed it. Removal waits for the
        // end of the pass, since erasing here would shift the next behaviour into this index and
        // skip it.
        dropped = dropped || !(b->*has);
    }
    // A behaviour whose callback turned out to be the empty default leaves the list for good.
    if (dropped) std::erase_if(list, [has](Behaviour* b) { return !(b->*has); });
}

void Host::RunFrame(float duration) {
    clock_.BeginFrame(duration);
    RunPendingStarts();
    // The tolerance keeps float drift from dropping a step when frames are exactly 0.02 s.
    constexpr float kStepTolerance = 1e-5f;
    // With a 0.02 s step, a 0.05 s frame runs two steps and carries 0.01 s over; a 0.01 s frame
    // after it reaches 0.02 and runs one.
    fixedAccumulator_ += duration;
    while (fixedAccumulator_ + kStepTolerance >= Clock::kFixedStep) {
        fixedAccumulator_ -= Clock::kFixedStep;
        ForEachRunning(fixedUpdaters_, &Behaviour::hasFixedUpdate_,
                       [](Behaviour& b) { b.FixedUpdate(); });
        physics_.Step(Clock::kFixedStep);
    }
    // A step taken within the tolerance leaves a small negative rest: 0.019995 becomes -0.000005,
    // which is set to zero.
    fixedAccumulator_ = std::max(fixedAccumulator_, 0.0f);
    // The second pass lets a behaviour created in a fixed step start before this frame's Update.
    RunPendingStarts();
    ForEachRunning(updaters_, &Behaviour::hasUpdate_, [](Behaviour& b) { b.Update(); });
    tasks_.ResumeFrameWaits(clock_.timeExact(), clock_.frameCount());
    ForEachRunning(lateUpdaters_, &Behaviour::hasLateUpdate_, [](Behaviour& b) { b.LateUpdate(); });
    if (draw_) draw_();
    tasks_.ResumeEndOfFrame();
    // Freed only after the frame's passes, so that the pointers they walk stay valid, and before a
    // requested scene replaces the current one.
    FlushDestroys();
    LoadPendingScene();
}

// The free functions from here on go through Host::current(), so they need a running host.
const Clock& Time() {
    return Host::current().clock();
}
InputState& Input() {
    return Host::current().input();
}
PhysicsWorld& Physics() {
    return Host::current().physics();
}
SceneManager& Scenes() {
    return Host::current().scenes();
}
RandomSource& Random() {
    return Host::current().random();
}
PreferenceStore& Prefs() {
    return Host::current().prefs();
}
LocalDateTime LocalNow() {
    return Host::current().localNow();
}

GameObject& CreateObject(std::string name, Transform* parent) {
    return Host::current().CreateObject(std::move(name), parent);
}
GameObject& Instantiate(const Template& tmpl, vec3 position, quat rotation, Transform* parent) {
    return Host::current().Instantiate(tmpl, position, rotation, parent);
}
void Destroy(GameObject& object) {
    Host::current().Destroy(object);
}
void DontDestroyOnLoad(GameObject& object) {
    Host::current().DontDestroyOnLoad(object);
}
GameObject* FindObject(std::string_view name) {
    return Host::current().FindObject(name);
}
GameObject* FindWithTag(std::string_view tag) {
    return Host::current().FindWithTag(tag);
}

}  // namespace engine
