#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace glissade {

// A scene object named "Generator" that can forbid decoding in its scene.
class Generator : public engine::Behaviour {
public:
    // The board's slot objects, set with the scene.
    std::vector<engine::Ref<engine::GameObject>> slots;
    // While true, the decoder does nothing in this scene.
    bool dontGenerate = true;

    // Subscribes every slot to the slot events again (they already subscribe themselves).
    void RegisterEvents();
    // Empties CallSlot, SetSlot and SetSlotWithRotation.
    void ClearEvents();
};

}  // namespace glissade
