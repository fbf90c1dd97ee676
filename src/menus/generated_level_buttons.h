#pragma once

#include "platform/core/behaviour.h"

namespace glissade {

// "Daily" and "Endless" on the main menu. Their levels are asked for as the menu opens, so
// they are usually made before the player picks one.
class GeneratedLevelButtons : public engine::Behaviour {
public:
    void Start() override;

    // Today's level, whatever date was played before.
    void PlayDaily();
    void PlayEndless();
};

}  // namespace glissade
