#pragma once

#include "common/direction.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/physics/rigidbody.h"

namespace glissade {

class TrailPreview;

// The cube: slides at a constant speed in one of the four screen directions until something
// stops it, and takes a new direction only while at rest.
class PlayerMovement : public engine::Behaviour {
public:
    using directions = Direction;

    struct Ray {
        engine::vec3 origin{0.0f};
        engine::vec3 direction{0.0f};
    };

    engine::Rigidbody* rb = nullptr;
    TrailPreview* trails = nullptr;
    int trailIndex = 0;
    float maxVelocityToMove = 0.1f;
    float movementSpeed = 5.0f;
    bool playerHasControl = true;
    directions swipeDirection = directions::none;
    engine::vec3 dirUp{0.0f};
    engine::vec3 dirDown{0.0f};
    Ray ray;
    int layerMask = 4;
    engine::vec3 dirLeft{0.0f};
    engine::vec3 dirRight{0.0f};
    directions lastMovement = directions::none;

    // Raised once for each move the cube starts from rest on a swipe, a key or a pad, with
    // its direction: the test play records these, so a recording replays move for move.
    static inline engine::Event<Direction> MoveStarted;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void EventTest(directions direction);

    // The velocity of a move in this direction; zero for none.
    engine::vec3 VelocityOf(directions direction) const;

private:
    // The keyboard and pad axes ask for a move only when they turn to a direction, so a key
    // press (or a push of the stick) starts one move however long it is held. A press waits
    // here, as a swipe does, until the cube rests.
    struct AxisPresses {
        float lastHorizontal = 0.0f;
        float lastVertical = 0.0f;
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;
    };
    AxisPresses axisPresses_;

    void ReadAxisPresses();
    bool AtRest() const;
    void AtRestStep();
    void MovingStep();
    void SnapToGrid();
    // True when the cube was asked to move this way and the neighbouring cell is free.
    bool TryMove(bool asked, directions direction);
    bool Blocked(float length) const;
};

}  // namespace glissade
