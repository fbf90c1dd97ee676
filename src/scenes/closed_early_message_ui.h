#pragma once

#include <string>

#include "platform/core/game_object.h"

namespace glissade {

// The message shown for a moment, centred on the parent, when a rewarded video was closed
// before its end and paid nothing; hidden until then.
engine::GameObject& BuildClosedEarlyMessage(engine::GameObject& parent, std::string text);

// A message of that kind under its own name, hidden until shown.
engine::GameObject& BuildMomentaryMessage(engine::GameObject& parent, std::string name,
                                          std::string text);

}  // namespace glissade
