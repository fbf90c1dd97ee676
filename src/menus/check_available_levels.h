#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace glissade {

// On a button that starts the next built-in level: once the stored progress is past the last
// built-in level, the button says so and no longer reacts.
class CheckAvailableLevels : public engine::Behaviour {
public:
    engine::Text* buttonText = nullptr;
    // The label's font size once the levels have run out.
    float newTextSize = 28.0f;
    engine::Button* buttonScriptToDisable = nullptr;

    void Start() override;
};

}  // namespace glissade
