#include "platform/physics/box_collider.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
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
    // The box's centre moves with the matrix; its half size on each world axis is the sum of
    // the half sizes along the box's own axes, as the matrix turns and scales them.
    const glm::mat4& m = transform().localToWorld();
    const vec3 mid = vec3(m * vec4(center_, 1.0f));
    const vec3 h = glm::abs(size_) * 0.5f;
    const vec3 half =
        glm::abs(vec3(m[0])) * h.x + glm::abs(vec3(m[1])) * h.y + glm::abs(vec3(m[2])) * h.z;
    bounds_ = {mid - half, mid + half};
    boundsVersion_ = version;
    return bounds_;
}

void Collider::OnAttached() {
    PhysicsWorld& world = gameObject().world().Service<PhysicsWorld>();
    serial_ = world.NextSerial();
    registered_ = true;
    world.Register(*this);
}

void Collider::OnTransformChanged() {
    boundsVersion_ = kStale;
    // A destroyed object is taken off its parent after its colliders left the world.
    if (registered_) gameObject().world().Service<PhysicsWorld>().MarkMoved(*this);
}

void Collider::OnActivityChanged() {
    if (registered_) gameObject().world().Service<PhysicsWorld>().MarkChanged(*this);
}

void Collider::OnDetached() {
    registered_ = false;
    gameObject().world().Service<PhysicsWorld>().Unregister(*this);
}

}  // namespace engine
