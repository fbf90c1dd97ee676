/*
 * Polls the drops each frame until all have landed, then enables the cube and switches itself off,
 * which ends the polling.
 */
#include "menus/hold_cube_while_dropping.h"

#include <algorithm>

namespace glissade {

void HoldCubeWhileDropping::Hold(PlayerMovement& cube) {
    cube_ = &cube;
    cube.setEnabled(false);
}

void HoldCubeWhileDropping::Update() {
    if (!AllLanded()) return;
    if (cube_) cube_->setEnabled(true);
    setEnabled(false);
}

bool HoldCubeWhileDropping::AllLanded() const {
    return std::all_of(drops.begin(), drops.end(), [this](const engine::Ref<RandomDrop>& drop) {
        // An unstarted drop counts as still falling, whatever its distance.
        return !drop || (drop->started() && drop->DistanceToRest() <= landedDistance);
    });
}

}  // namespace glissade
