#include "platform/physics/box_collider.h"

#include <algorithm>

#include "platform/core/host.h"
#include "platform/physics/rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* body = t->gameObject().GetComponent<Rigidbody>()) return body;
    }
    return nullptr;
}

Collider::Bounds Collider::worldBounds() const {
    const unsigned long long version = transform().worldVersion();
    if (version == boundsVersion_) return bounds_;
    const glm::mat4& m = transform().localToWorld();
    const vec3 half = size_ * 0.5f;
    vec3 lo(std::numeric_limits<float>::max());
    vec3 hi(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 local =
            center_ + vec3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                           (corner & 4) ? half.z : -half.z);
        const vec3 world = vec3(m * vec4(local, 1.0f));
        lo = glm::min(lo, world);
        hi = glm::max(hi, world);
    }
    bounds_ = {lo, hi};
    boundsVersion_ = version;
    return bounds_;
}

void Collider::OnAttached() {
    PhysicsWorld& world = gameObject().host().physics();
    serial_ = world.NextSerial();
    registered_ = true;
    world.Register(*this);
}

void Collider::OnTransformChanged() {
    boundsVersion_ = kStale;
    // A destroyed object is taken off its parent after its colliders left the world.
    if (registered_) gameObject().host().physics().MarkMoved(*this);
}

void Collider::OnDetached() {
    registered_ = false;
    gameObject().host().physics().Unregister(*this);
}

}  // namespace engine
