#pragma once

#include <vector>

#include "menus/random_drop.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "play/player_movement.h"

namespace glissade {

// Keeps the cube switched off while the blocks around it drop in: a block still in the air
// would let the cube slide under it. The cube starts listening for swipes once every block is
// at most landedDistance above its cell, so a swipe made before then does nothing.
class HoldCubeWhileDropping : public engine::Behaviour {
public:
    std::vector<engine::Ref<RandomDrop>> drops;
    // Close enough for the cube's look-ahead and triggers to meet the block as if it had landed.
    float landedDistance = 0.01f;

    // Switches the cube off until the drops have landed.
    void Hold(PlayerMovement& cube);
    void Update() override;

private:
    bool AllLanded() const;

    engine::Ref<PlayerMovement> cube_;
};

}  // namespace glissade
