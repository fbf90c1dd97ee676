#include "play/redirect.h"

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "play/player_movement.h"

namespace glissade {

namespace {
constexpr float kCubeHeight = 0.5f;
}  // namespace

void Redirect::Start() {
    if (newDirection == Direction::none) newDirection = Direction::left;
}

// The turn happens inside the physics step, so the cube leaves without coming to rest.
void Redirect::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    rb = other.attachedRigidbody();
    pm = other.gameObject().GetComponent<PlayerMovement>();
    if (!rb || !pm) return;
    rb->setVelocity(engine::vec3(0.0f));
    engine::vec3 centre = transform().position();
    centre.y = kCubeHeight;
    rb->transform().setPosition(centre);
    if (newDirection == Direction::none) return;
    rb->setVelocity(pm->VelocityOf(newDirection));
    pm->lastMovement = newDirection;
}

}  // namespace glissade
