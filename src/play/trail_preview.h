#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/render/particle_effect.h"

namespace glissade {

// Holds the game's trails in their numbered order and plays at most one of them.
class TrailPreview : public engine::Behaviour {
public:
    std::vector<engine::ParticleEffect*> trailList;
    int _index = 0;

    void Start() override;

    void StopAll();
    // Plays the trail with this number alone; a number the list does not hold plays nothing.
    void Activate(int index);
};

}  // namespace glissade
