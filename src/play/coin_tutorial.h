#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace glissade {

class GameManager;

// The first level's hints: the swipe hint until a coin is taken, then the hand until the
// fifth.
class CoinTutorial : public engine::Behaviour {
public:
    engine::GameObject* hand = nullptr;
    engine::GameObject* swipe = nullptr;
    GameManager* gm = nullptr;

    void Update() override;
};

}  // namespace glissade
