#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/frame_system.h"
#include "platform/core/game_object.h"
#include "platform/core/local_time.h"
#include "platform/core/random_source.h"
#include "platform/core/scene_manager.h"
#include "platform/core/task_scheduler.h"
#include "platform/core/template.h"

namespace engine {

class Behaviour;

struct WorldOptions {
    unsigned randomSeed = 1;
    LocalTimeSource localTime = SystemLocalTime;
};

// The object tree of one run and its frame loop. Exactly one world exists at a time; code
// reaches it through the free functions (Scenes(), Time(), Random(), FindObject(), ...).
// The systems above the core (physics, input, the preference store, ...) join it as frame
// systems and services; it knows them by type only.
class World {
public:
    explicit World(WorldOptions options = {});
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();

    const Clock& clock() const { return clock_; }
    SceneManager& scenes() { return scenes_; }
    RandomSource& random() { return random_; }
    TaskScheduler& tasks() { return tasks_; }
    LocalDateTime localNow() const { return localTime_(); }

    // Objects. Created objects wake (Awake, OnEnable) at once, or when the build they are
    // part of ends, so that a recipe sets every field before the first callback.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& tmpl, vec3 position, quat rotation,
                            Transform* parent = nullptr);
    // Builds a template by hand, keeping the template's plain name.
    GameObject& Place(const Template& tmpl, Transform* parent = nullptr);
    void Destroy(GameObject& object);
    void DontDestroyOnLoad(GameObject& object);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // Active objects of the live scene and the surviving objects, in creation order.
    GameObject* FindObject(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_) {
            if (o->destroying() || !o->activeInHierarchy()) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Loads the scene now; for start-up, before the first frame.
    void LoadSceneNow(int index);
    // One frame of the given duration.
    void RunFrame(float duration);

    // Joins a system to every frame, after those already joined; it must outlive the world
    // or leave first.
    void AddSystem(FrameSystem& system) { systems_.push_back(&system); }
    void RemoveSystem(FrameSystem& system) { std::erase(systems_, &system); }
    void NotifyObjectsChanged();

    // A service of the run, found by its type: the world keeps a pointer, the provider owns
    // it. Provide(nullptr) withdraws it.
    template <class T>
    void Provide(T* service) {
        services_.at(ServiceSlot<T>()) = service;
    }
    template <class T>
    T& Service() const {
        void* service = services_[ServiceSlot<T>()];
        assert(service && "no such service in this world");
        return *static_cast<T*>(service);
    }

protected:
    // Destroys every object at once and ends every task; for the end of a run.
    void DestroyEverything();

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Component;

    void OnComponentAttached(Component& component);
    void OnActivityChanged(GameObject& root);
    void QueueAwake(GameObject& object);
    void Wake(GameObject& object);
    void WakeBehaviour(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour) { pendingStart_.push_back(&behaviour); }
    void RunPendingStarts();
    template <class Callback>
    void ForEachRunning(std::vector<Behaviour*>& list, bool Behaviour::*has, Callback callback);
    void FlushDestroys();
    void DestroyNow(GameObject& object);
    void LoadPendingScene();

    static constexpr std::size_t kMaxServices = 16;
    static std::size_t NextServiceSlot();
    template <class T>
    static std::size_t ServiceSlot() {
        static const std::size_t slot = NextServiceSlot();
        return slot;
    }

    LocalTimeSource localTime_;
    Clock clock_;
    SceneManager scenes_;
    RandomSource random_;
    TaskScheduler tasks_;
    std::vector<FrameSystem*> systems_;
    std::array<void*, kMaxServices> services_{};

    std::vector<std::unique_ptr<GameObject>> objects_;
    // The behaviours that may have a step of each kind, in creation order.
    std::vector<Behaviour*> fixedUpdaters_;
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> lateUpdaters_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> freedBehaviours_;
    std::vector<GameObject*> pendingAwake_;
    std::vector<GameObject*> pendingDestroy_;
    int buildDepth_ = 0;
    float fixedAccumulator_ = 0.0f;
};

// Shorthands for the running world.
GameObject& CreateObject(std::string name, Transform* parent = nullptr);
GameObject& Instantiate(const Template& tmpl, vec3 position, quat rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject& object);
void DontDestroyOnLoad(GameObject& object);
GameObject* FindObject(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
template <class T>
T* FindObjectOfType() {
    return World::current().FindObjectOfType<T>();
}

}  // namespace engine
