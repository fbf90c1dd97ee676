#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/text.h"

namespace glissade {

// A developer's label of the two numbers that open the goal; nothing sets them in play.
class LevelStats : public engine::Behaviour {
public:
    int coinsCollected = 0;
    int goalUnlock = 0;
    engine::Text* coinDisplay = nullptr;

    void Update() override;
};

}  // namespace glissade
