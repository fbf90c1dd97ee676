#pragma once

#include "platform/core/component.h"
#include "platform/core/task.h"

namespace engine {

class Collider;

// Game logic attached to an object. The host calls, per frame and in this order: fixed steps
// (FixedUpdate, then physics with trigger callbacks), Update, timed tasks, LateUpdate, drawing,
// end-of-frame tasks, then deferred destructions and a requested scene load.
class Behaviour : public Component {
public:
    // When the object first becomes active (once).
    virtual void Awake() {}
    // Each time the behaviour becomes active and enabled.
    virtual void OnEnable() {}
    // Before the behaviour's first update (once).
    virtual void Start() {}
    // The base versions mark that the behaviour has no step of its own, so that the host stops
    // calling them: most behaviours have none, and a board has hundreds of behaviours.
    virtual void FixedUpdate() { hasFixedUpdate_ = false; }
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Each time the behaviour stops being active and enabled.
    virtual void OnDisable() {}
    // When the object is destroyed, if it was awake.
    virtual void OnDestroy() {}

    // Starts a timed task owned by this behaviour; it runs at once up to its first wait.
    // A behaviour that is not active and enabled starts nothing.
    void StartTask(Task task);
    // Ends every timed task of this behaviour.
    void StopAllTasks();

    bool awake() const { return awake_; }
    bool started() const { return started_; }

protected:
    void OnActivityChanged() final;
    void OnDetached() final;

private:
    friend class World;
    bool awake_ = false;
    bool started_ = false;
    bool hasFixedUpdate_ = true;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool live_ = false;  // OnEnable called and OnDisable not yet
    // Its object is marked for destruction; kept here so the frame's passes need not look at
    // the object.
    bool destroying_ = false;
};

}  // namespace engine
