#pragma once

#include <functional>

#include "art/scriptable_color_palette.h"
#include "platform/core/behaviour.h"
#include "platform/core/run_static.h"
#include "platform/render/material.h"

namespace glissade {

class GameManager;

// The area colour editor: the picker colours one of the current palette's seven areas
// (0 block main, 1 block border, 2 cube main, 3 cube border, 4 cube accent, 5 ground main,
// 6 ground border); every change is shown at once and saved under "SelectedColors".
class AreaHandler : public engine::Behaviour {
public:
    int area = 0;
    ScriptableColorPalette* customPalette = nullptr;
    GameManager* gm = nullptr;
    // F11 sets the wallet to 500 coins only when a developer setting turned this on: on a
    // desktop F11 is the usual full-screen key.
    static inline engine::RunStatic<bool> developerShortcuts{false};

    void Start() override;
    void Update() override;

    void SetColor(engine::Color color);
    // Shows the colour on the chosen area without saving it; the returned call puts back the
    // colour worn before (empty for an area outside the seven).
    std::function<void()> PreviewColor(engine::Color color);
    void LoadColorFromPrefs();
    void SaveColorsToPrefs();

private:
    void ApplyPalette();
};

// The palette colour of an area, or null for a value outside 0..6.
engine::Color* AreaColor(ScriptableColorPalette& palette, int area);

}  // namespace glissade
