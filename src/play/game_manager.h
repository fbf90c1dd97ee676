#pragma once

#include <string>

#include "cosmetics/scriptable_color_palette.h"
#include "platform/core/behaviour.h"
#include "platform/core/run_static.h"
#include "platform/render/material.h"

namespace glissade {

// The scene's game manager, on the object named "GameManager": the level settings of the scene
// and the colours the board and the cube are drawn with.
class GameManager : public engine::Behaviour {
public:
    // True in scenes whose board is built from a level code (the test play, user levels).
    bool isGeneratedLevel = false;
    // A copy of the last created game manager's isGeneratedLevel; slots read it at start.
    static inline engine::RunStatic<bool> generatedLevel{false};
    // This scene's own level code, or "".
    std::string seed;
    // The shared materials of the board and of the cube, and the current palette.
    engine::MaterialPtr blocks;
    engine::MaterialPtr player;
    ScriptableColorPalette* palette = nullptr;

    void Awake() override;

    // Paints both materials with the current palette.
    void SetColorPalette();
};

}  // namespace glissade
