#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace glissade {

class SwipeHistory;

// The level screen's swipe count against the par, and the undo controls: the undo button,
// usable only when a swipe can be taken back, and the Backspace and Z keys.
class SwipeCounter : public engine::Behaviour {
public:
    SwipeHistory* history = nullptr;
    // 0 while not known (or for a level that cannot be won): no par is shown.
    int par = 0;
    engine::Text* label = nullptr;
    engine::Button* undoButton = nullptr;

    void Update() override;
};

}  // namespace glissade
