#pragma once

#include "platform/core/behaviour.h"

namespace glissade {

// Spins its object about the vertical axis at a constant rate.
class MenuRotate : public engine::Behaviour {
public:
    // Degrees per second.
    float speed = 100.0f;
    // Seconds accumulated.
    float rot = 0.0f;

    void Update() override;
};

}  // namespace glissade
