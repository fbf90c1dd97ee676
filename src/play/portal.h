#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/task.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "play/direction.h"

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
        // The transform's world version it was worked out for; 0 before the first.
        unsigned long long version = 0;
        engine::vec3 origin{0.0f};
        engine::vec3 direction{0.0f};
    };

    void DecideFacing();
    const NeighbourRay& CurrentNeighbourRay();
    engine::Task CheckNeighbour();
    void ReactTo(engine::GameObject& neighbour);
    engine::Task DisableWithDelay();

    NeighbourRay neighbourRay_;
};

}  // namespace glissade
