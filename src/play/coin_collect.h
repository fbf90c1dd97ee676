#pragma once

#include "platform/core/behaviour.h"

namespace glissade {

class GameManager;

// A coin: the cube takes it by sliding onto its cell, and it counts towards opening the goal.
class CoinCollect : public engine::Behaviour {
public:
    GameManager* GM = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace glissade
