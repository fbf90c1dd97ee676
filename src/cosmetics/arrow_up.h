#pragma once

#include "platform/core/behaviour.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"

namespace glissade {

// The arrow that rises from a bought colour and fades away, about a second long.
class ArrowUp : public engine::Behaviour {
public:
    engine::Image* blackArrow = nullptr;
    engine::Image* whiteArrow = nullptr;
    float alpha = 1.0f;
    // Canvas units per second.
    float speed = 20.0f;
    // Alpha per second.
    float fadeSpeed = 1.0f;

    void Update() override;

    void SetColor(engine::Color color);
};

}  // namespace glissade
