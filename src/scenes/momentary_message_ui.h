#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/ui_builder.h"

namespace glissade {

// The message shown for a moment, centred on the parent, when a rewarded video was closed
// before its end and paid nothing; hidden until then.
engine::GameObject& BuildClosedEarlyMessage(engine::GameObject& parent, std::string text);

// A message shown for a moment, under its own name and placement in the parent, hidden until
// shown.
engine::GameObject& BuildMomentaryMessage(engine::GameObject& parent, std::string name,
                                          std::string text, const engine::UiPlacement& placement);

// A message of that kind in the place of a button, drawn over it: it answers a press where
// the player looks and covers nothing else. Build it after the button's neighbours, so that
// none of them is drawn over it.
engine::GameObject& BuildMessageOverButton(engine::GameObject& button, std::string name,
                                           std::string text);

// The look of those messages with no timing of its own, shown: for a message that stays up
// longer and adds its own SelfHidingPanel.
engine::GameObject& BuildMessagePanel(engine::GameObject& parent, std::string name,
                                      std::string text, const engine::UiPlacement& placement,
                                      float textSize);

}  // namespace glissade
