#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody.h"

namespace glissade {

// Halts the cube on its own cell; the stop is applied in the frame after the cube enters.
class Stopper : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;
    bool stopping = false;
    engine::vec3 myPosition{0.0f};
    // Under this distance the cube is put exactly onto the stopper.
    float interceptionBias = 0.05f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;
};

}  // namespace glissade
