#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/run_static.h"

namespace glissade {

// The scene's game manager, on the object named "GameManager": the level settings of the scene.
class GameManager : public engine::Behaviour {
public:
    // True in scenes whose board is built from a level code (the test play, user levels).
    bool isGeneratedLevel = false;
    // A copy of the last created game manager's isGeneratedLevel; slots read it at start.
    static inline engine::RunStatic<bool> generatedLevel{false};
    // This scene's own level code, or "".
    std::string seed;

    void Awake() override;
};

}  // namespace glissade
