#pragma once

#include "common/direction.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody.h"

namespace glissade {

class PlayerMovement;

// A direction change: takes the cube onto its cell and sends it on the way the block faces.
class Redirect : public engine::Behaviour {
public:
    // Set by the slot whenever the block is turned.
    Direction newDirection = Direction::none;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<PlayerMovement> pm;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace glissade
