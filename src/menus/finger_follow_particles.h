#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"

namespace glissade {

// The touch indicator: an image of the screen overlay that follows the finger while it is
// down, fades in on a touch and out on release, and flashes a click mark at each touch. It
// survives scene loads, and only the first one made lives: later copies remove their overlay.
class FingerFollowParticles : public engine::Behaviour {
public:
    static constexpr float kClickSeconds = 0.4f;

    static inline engine::RunStatic<engine::Ref<FingerFollowParticles>> instance{nullptr};
    // The indicator's colour when it is created.
    engine::Color invisible{1.0f, 1.0f, 1.0f, 0.0f};
    // Its own image, taken when it is created.
    engine::Image* finger = nullptr;
    // Hidden except during a flash.
    engine::GameObject* click = nullptr;

    void Awake() override;
    void Update() override;

    engine::Task Fade(float start, float target);
    engine::Task ClickFlash();

private:
    void FollowPointer();

    // The fade and the flash started last own the look; older ones stop when they see it.
    int fadeGeneration_ = 0;
    int flashGeneration_ = 0;
};

}  // namespace glissade
