#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/ui_builder.h"

namespace glissade {

// The round vibration button, alike wherever it shows: the phone icon with a tick or a cross
// on its corner telling whether the game vibrates. Returns the button.
engine::GameObject& BuildVibrationToggle(engine::GameObject& parent, std::string name,
                                         const engine::UiPlacement& placement);

}  // namespace glissade
