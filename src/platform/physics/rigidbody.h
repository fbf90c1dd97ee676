#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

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
    vec3 velocity_{0.0f};
};

}  // namespace engine
