#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace glissade {

// Shows its panel for as long as the preference store cannot save (a full disk, a folder that
// cannot be written, a file another program holds), so that the player is told rather than
// finding the progress gone later.
class SavingNotice : public engine::Behaviour {
public:
    engine::GameObject* panel = nullptr;

    void Update() override;
};

}  // namespace glissade
