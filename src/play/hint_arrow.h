#pragma once

#include "common/direction.h"
#include "platform/core/behaviour.h"
#include "platform/core/transform.h"

namespace glissade {

// The hint's arrow: a UI image that stands over the cube on screen, pointing the way of the
// hinted swipe, for a while.
class HintArrow : public engine::Behaviour {
public:
    // The cube's transform; found by its tag when not set.
    engine::Transform* cube = nullptr;
    float shownFor = 2.0f;

    // Shows the arrow for this swipe; a new hint replaces one still shown.
    void Show(Direction swipe);

    void Update() override;
    void LateUpdate() override;

private:
    float hideAt_ = 0.0f;
};

}  // namespace glissade
