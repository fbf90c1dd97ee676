#pragma once

#include "platform/core/behaviour.h"

namespace glissade {

// Builds the board from the stored level code when the scene starts, in scenes that have no
// placement tool to do it.
class DecodeStoredLevel : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace glissade
