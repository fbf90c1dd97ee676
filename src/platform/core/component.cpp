/*
 * Gives a component its object's transform and reports a change of its own enabled flag through
 * OnActivityChanged, skipping calls that change nothing.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    OnActivityChanged();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !gameObject_->destroying() && gameObject_->activeInHierarchy();
}

}  // namespace engine
