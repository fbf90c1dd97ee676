#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace glissade {

// Lays a built-in level into the board's slots as its scene is built, from the level code the
// scene was made with (not from a stored code), and lets its blocks drop in.
class BuiltinLevelLayout : public engine::Behaviour {
public:
    std::string code;

    // Runs once the scene's slots are awake and listening, before the first frame.
    void Awake() override;
};

}  // namespace glissade
