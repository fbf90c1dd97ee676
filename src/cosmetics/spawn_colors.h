#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"

namespace glissade {

class AreaHandler;

// Fills the picker grid, its own object, with a cell for each of the generated colours.
class SpawnColors : public engine::Behaviour {
public:
    // Builds an object carrying a ColorNode.
    engine::Template colorNodeTemplate;
    AreaHandler* handler = nullptr;
    engine::GameObject* buyWindow = nullptr;
    engine::GameObject* sameColorErrorWindow = nullptr;

    // Runs before any cell starts, so the cells know their colour from their first frame.
    void Awake() override;
};

}  // namespace glissade
