#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace glissade {

// Lets the cube through once and turns into a wall when the cube has left it.
class OneTimePass : public engine::Behaviour {
public:
    // Solid; off until the pass is used.
    engine::Collider* col = nullptr;
    bool triggered = false;
    // The look while passable, and the look once used (hidden until then).
    engine::GameObject* cube = nullptr;
    engine::GameObject* wall = nullptr;
    // The passable look takes its two colours from this material.
    engine::MaterialPtr newMat;
    engine::MeshRenderer* cubeModel = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace glissade
