#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace glissade {

class AreaHandler;

// An area button: chooses which area of the current palette the picker colours, and shows
// whether its area is the chosen one.
class ColorSelectButton : public engine::Behaviour {
public:
    engine::Color active{138.0f / 255.0f, 207.0f / 255.0f, 187.0f / 255.0f, 1.0f};
    // The button image's own colour, taken when the button is created.
    engine::Color inactive{1.0f};
    int representedArea = 0;
    engine::GameObject* colorArea = nullptr;
    AreaHandler* handler = nullptr;

    void Awake() override;
    void Update() override;

    // The button's press handler.
    void Pressed();
};

}  // namespace glissade
