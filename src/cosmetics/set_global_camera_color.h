#pragma once

#include "cosmetics/custom_color.h"
#include "platform/core/behaviour.h"

namespace glissade {

// Gives the camera on its object the background of a colour record when it starts.
class SetGlobalCameraColor : public engine::Behaviour {
public:
    CustomColor customColor;

    void Start() override;
};

}  // namespace glissade
