#pragma once

#include <string>

#include "platform/core/task.h"
#include "platform/ui/text.h"

namespace glissade {

// A button's answer in its own label: the message for the given seconds, then the label's
// usual words again. Started by the button's behaviour, which owns the task.
engine::Task SayForAMoment(engine::Text* label, std::string message, std::string usual,
                           float seconds);

}  // namespace glissade
