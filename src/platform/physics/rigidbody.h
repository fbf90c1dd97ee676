#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Collider;

// A moving body: no gravity, no drag, no friction. Each fixed step moves it by its velocity;
// solid colliders stop it at their faces.
class Rigidbody : public Component {
public:
    vec3 velocity() const { return velocity_; }
    void setVelocity(vec3 v) { velocity_ = v; }

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    friend class PhysicsWorld;

    vec3 velocity_{0.0f};
    // The colliders it moves, as physics last found them.
    std::vector<Collider*> colliders_;
    unsigned long long collidersLayout_ = 0;
};

}  // namespace engine
