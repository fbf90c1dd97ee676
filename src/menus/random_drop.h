#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace glissade {

// Makes its object fall into place when the scene starts: it starts high above its resting
// position, waits a random moment, then closes a tenth of the remaining distance each frame.
// Nothing drops in the level editor, so blocks put down there stay where they are placed.
class RandomDrop : public engine::Behaviour {
public:
    static constexpr float kDropHeight = 35.0f;
    static constexpr float kLongestWait = 0.5f;

    // The resting position, taken when the object starts.
    engine::vec3 startPos{0.0f};
    // True while moving towards the resting position.
    bool drop = false;

    void Start() override;
    void Update() override;

    engine::Task DropTask();

    // How far the started object still is from its resting position; 0 once it has come to
    // rest, or when it never drops.
    float DistanceToRest() const;

private:
    bool settling_ = false;
};

}  // namespace glissade
