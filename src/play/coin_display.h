#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace glissade {

// The level screen's row of five coin icons: one more shows for every coin collected.
class CoinDisplay : public engine::Behaviour {
public:
    // The count to show; the game manager sets it every frame.
    int collected = 0;
    // Hidden in the scene; never hidden again once shown.
    engine::GameObject* coin1 = nullptr;
    engine::GameObject* coin2 = nullptr;
    engine::GameObject* coin3 = nullptr;
    engine::GameObject* coin4 = nullptr;
    engine::GameObject* coin5 = nullptr;

    void Update() override;
    // Hides the icons of coins given back by an undo, which the frame step never does.
    void Rewind(int count);
};

}  // namespace glissade
