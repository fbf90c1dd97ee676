/*
 * Centres the cube on a stopper: the trigger only notes the body, and Update then clears its
 * velocity and moves it to the position stored by Start.
 */
#include "play/stopper.h"

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"

namespace glissade {

namespace {
constexpr float kCubeHeight = 0.5f;
}  // namespace

void Stopper::Start() {
    myPosition = transform().position();
    // The stopper's own height is replaced, so the cube comes to rest at 0.5.
    myPosition.y = kCubeHeight;
}

void Stopper::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    rb = other.attachedRigidbody();
    stopping = true;
}

// The cube is drawn in no in-between position: every halving happens within this frame.
void Stopper::Update() {
    if (!stopping) return;
    stopping = false;
    engine::Rigidbody* body = rb.get();
    // The request is already cleared, so a missing body simply drops it.
    if (!body) return;
    body->setVelocity(engine::vec3(0.0f));
    engine::Transform& cube = body->transform();
    // From 0.5 away the distance goes 0.25, 0.125, 0.0625, 0.03125 and the loop ends.
    while (glm::distance(cube.position(), myPosition) >= interceptionBias) {
        cube.setPosition(cube.position() + (myPosition - cube.position()) * 0.5f);
    }
    cube.setPosition(myPosition);
}

}  // namespace glissade
