#pragma once

#include "common/direction.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/task.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/kept_ray.h"
#include "platform/physics/rigidbody.h"

namespace glissade {

class PlayerMovement;

// A one-way pass: carries the sliding cube across its cell and sends it on the way it was
// sliding. It closes for good, becoming a solid block, once the cell it faces is blocked.
class Portal : public engine::Behaviour {
public:
    // Solid; switched on when the pass closes.
    engine::Collider* col = nullptr;
    // Catches the cube; switched off when the pass closes.
    engine::Collider* triggerCol = nullptr;
    // Where the cube comes out.
    engine::GameObject* destination = nullptr;
    engine::Ref<PlayerMovement> pm;
    engine::Ref<engine::Rigidbody> rb;
    // The way the pass faces, decided when it starts.
    Direction direction = Direction::none;
    engine::WaitForSeconds delay{0.02f};
    engine::WaitForEndOfFrame waitForEnd;
    engine::GameObject* activeMesh = nullptr;
    // Hidden until the pass closes.
    engine::GameObject* inactiveMesh = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Closes the pass at once.
    void DisableBlock();

private:
    struct NeighbourRay {
        // Set when the pass moves (the drop-in, the editor turning it).
        bool stale = true;
        engine::vec3 origin{0.0f};
        engine::vec3 direction{0.0f};
    };

    void OnTransformChanged() override { neighbourRay_.stale = true; }
    void DecideFacing();
    const NeighbourRay& CurrentNeighbourRay();
    engine::Task CheckNeighbour();
    void ReactTo(engine::GameObject& neighbour);
    engine::Task DisableWithDelay();

    NeighbourRay neighbourRay_;
    // What the neighbour ray last found; most steps nothing near the pass has changed.
    engine::KeptRay neighbourHit_;
};

}  // namespace glissade
