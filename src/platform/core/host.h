#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/local_time.h"
#include "platform/core/random_source.h"
#include "platform/core/scene_manager.h"
#include "platform/core/task_scheduler.h"
#include "platform/core/template.h"
#include "platform/input/input_state.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/preference_store.h"

namespace engine {

class Behaviour;

struct HostOptions {
    // The preference store; an in-memory one when empty.
    std::unique_ptr<PreferenceStore> prefs;
    unsigned randomSeed = 1;
    LocalTimeSource localTime = SystemLocalTime;
};

// The host engine of one run of the game: the object tree, the frame loop and the platform
// services. Exactly one host exists at a time; game code reaches it through the free
// functions (Scenes(), Time(), Input(), Prefs(), Physics(), Random(), FindObject(), ...).
class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& current();
    static bool exists();

    const Clock& clock() const { return clock_; }
    InputState& input() { return input_; }
    PhysicsWorld& physics() { return physics_; }
    PreferenceStore& prefs() { return *prefs_; }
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
    // Called in the drawing phase of each frame.
    void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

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

    std::unique_ptr<PreferenceStore> prefs_;
    LocalTimeSource localTime_;
    Clock clock_;
    InputState input_;
    PhysicsWorld physics_;
    SceneManager scenes_;
    RandomSource random_;
    TaskScheduler tasks_;
    std::function<void()> draw_;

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

// Shorthands for the running host.
PreferenceStore& Prefs();
GameObject& CreateObject(std::string name, Transform* parent = nullptr);
GameObject& Instantiate(const Template& tmpl, vec3 position, quat rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject& object);
void DontDestroyOnLoad(GameObject& object);
GameObject* FindObject(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
template <class T>
T* FindObjectOfType() {
    return Host::current().FindObjectOfType<T>();
}

}  // namespace engine
