#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace glissade {

// The volume enclosing the board: a cube that leaves it has slid off; it is stopped where it
// is, dissolves, and the level starts over two seconds later.
class OutOfBounds : public engine::Behaviour {
public:
    // Raised when the cube leaves the board.
    static inline engine::Event<> cubeFell;

    engine::vec2 direction{0.0f};
    float destructionAmount = 0.0f;

    void OnTriggerExit(engine::Collider& other) override;

    // Whether a cube has slid off and the level is about to start over.
    bool falling() const { return static_cast<bool>(fallen_); }
    // Takes the fall back, for an undo: no restart, the cube whole and in the player's hands
    // again where it is; the undo then puts it back where it rested.
    void TakeBackFall();

    engine::Task Restart();
    engine::Task Destruct(engine::Ref<engine::GameObject> player);

private:
    engine::Ref<engine::GameObject> fallen_;
};

}  // namespace glissade
