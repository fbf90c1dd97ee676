/*
 * Registers a body with its world's PhysicsWorld when it is attached, and unregisters it when it
 * is detached.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace engine {

void Rigidbody::OnAttached() {
    gameObject().world().Service<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDetached() {
    gameObject().world().Service<PhysicsWorld>().Unregister(*this);
}

}  // namespace engine
