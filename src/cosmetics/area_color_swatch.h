#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/image.h"

namespace glissade {

class AreaHandler;

// Shows the current colour of one area of the palette the area editor colours.
class AreaColorSwatch : public engine::Behaviour {
public:
    AreaHandler* handler = nullptr;
    int area = 0;

    void Update() override;
};

}  // namespace glissade
