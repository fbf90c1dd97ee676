#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/text.h"

namespace glissade {

// Shows the session counters once, as they stand when its scene is built.
class StreakDisplay : public engine::Behaviour {
public:
    engine::Text* display = nullptr;

    void Start() override;
};

}  // namespace glissade
