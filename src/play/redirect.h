#pragma once

#include "platform/core/behaviour.h"
#include "play/direction.h"

namespace glissade {

// A direction change: takes the cube onto its cell and sends it on the way the block faces.
class Redirect : public engine::Behaviour {
public:
    // Set by the slot whenever the block is turned.
    Direction newDirection = Direction::none;

    void Start() override;
};

}  // namespace glissade
