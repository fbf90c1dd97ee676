#include "platform/core/behaviour.h"

#include "platform/core/world.h"

namespace engine {

void Behaviour::StartTask(Task task) {
    if (!isActiveAndEnabled()) return;
    gameObject().world().tasks().Start(std::move(task), this);
}

void Behaviour::StopAllTasks() {
    gameObject().world().tasks().CancelOwner(this);
}

void Behaviour::OnActivityChanged() {
    if (!awake_) return;
    const bool now = isActiveAndEnabled();
    if (now == live_) return;
    live_ = now;
    if (now) {
        OnEnable();
        if (!started_) gameObject().world().QueueStart(*this);
    } else {
        // Switching off ends the timed tasks; switching on again does not restart them.
        StopAllTasks();
        OnDisable();
    }
}

void Behaviour::OnDetached() {
    StopAllTasks();
}

}  // namespace engine
