#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace glissade {

class GameManager;

// The goal: locked until enough coins are collected; the cube that enters it once open wins
// the level, is held on the goal's cell and dissolves, and the victory panel follows.
class Goal : public engine::Behaviour {
public:
    bool active = false;
    // The cube entered the open goal.
    bool triggered = false;
    // Seconds from the entry to the victory panel.
    float timeToEndLevel = 2.0f;
    // The win has been booked.
    bool currentlyEnding = false;
    // The cube, taken whenever it enters, open goal or not.
    engine::Ref<engine::GameObject> player;
    float destructionAmount = 0.0f;
    engine::vec2 direction{0.0f};
    // Shown while the goal is open.
    engine::GameObject* beam = nullptr;
    GameManager* gm = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;

    engine::Task EndLevel();

private:
    void BookWin();
    void CaptureCube(engine::GameObject& cube);
};

}  // namespace glissade
