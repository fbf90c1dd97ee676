#include "cosmetics/palettes.h"

#include "platform/core/run_static.h"

namespace glissade {

namespace {

// Slate blocks on a warm light ground, so every block reads at a glance; an orange cube.
ScriptableColorPalette MakeStandard() {
    return {
        .name = "Standard",
        .paletteName = "Standard",
        .cost = 0,
        .cubeMain = {0.24f, 0.34f, 0.47f, 1.0f},
        .cubeBorder = {0.14f, 0.21f, 0.31f, 1.0f},
        .playerMain = {0.98f, 0.60f, 0.20f, 1.0f},
        .playerBorder = {0.84f, 0.40f, 0.09f, 1.0f},
        .playerAccent = {1.0f, 0.93f, 0.72f, 1.0f},
        .groundMain = {0.93f, 0.91f, 0.86f, 1.0f},
        .groundBorder = {0.80f, 0.77f, 0.71f, 1.0f},
    };
}

engine::RunStatic<ScriptableColorPalette> current{MakeStandard()};

}  // namespace

const ScriptableColorPalette& StandardPalette() {
    static const ScriptableColorPalette standard = MakeStandard();
    return standard;
}

ScriptableColorPalette& CurrentPalette() {
    return current.get();
}

}  // namespace glissade
