/*
 * Edits one area of a shared palette in place, then has the game manager show the result. SetColor
 * also saves the palette, while PreviewColor leaves the stored colours alone and returns the step
 * that undoes it. Start loads the stored colours into the palette, so it must be set by then.
 */
#include "cosmetics/area_handler.h"

#include "cosmetics/coin_wallet.h"
#include "cosmetics/selected_colors.h"
#include "platform/host/host.h"
#include "play/game_manager.h"

namespace glissade {

namespace {

// The free colours of the picker, owned from the start.
constexpr const char* kFreeColors[] = {"Black", "White", "Grey"};
// What the developer shortcut puts into the wallet.
constexpr int kDeveloperCoins = 500;

}  // namespace

engine::Color* AreaColor(ScriptableColorPalette& palette, int area) {
    switch (area) {
        case 0:
            return &palette.cubeMain;
        case 1:
            return &palette.cubeBorder;
        case 2:
            return &palette.playerMain;
        case 3:
            return &palette.playerBorder;
        case 4:
            return &palette.playerAccent;
        case 5:
            return &palette.groundMain;
        case 6:
            return &palette.groundBorder;
        default:
            return nullptr;
    }
}

void AreaHandler::Start() {
    // ColorNode takes a colour as owned once its key exists, so writing these again at each start
    // is harmless.
    for (const char* free : kFreeColors)
        engine::Prefs().SetInt(free, 1);
    LoadColorFromPrefs();
}

void AreaHandler::Update() {
    if (developerShortcuts.get() && engine::Input().GetKeyDown(engine::Key::f11)) {
        SetCoinsInWallet(kDeveloperCoins);
    }
}

void AreaHandler::SetColor(engine::Color color) {
    // An area outside 0..6 changes no colour, but the palette is still applied and saved.
    if (engine::Color* target = AreaColor(*customPalette, area)) *target = color;
    ApplyPalette();
    SaveColorsToPrefs();
}

std::function<void()> AreaHandler::PreviewColor(engine::Color color) {
    engine::Color* target = AreaColor(*customPalette, area);
    if (!target) return nullptr;
    const engine::Color worn = *target;
    *target = color;
    ApplyPalette();
    // The undo keeps the address of the colour, not the area number, so choosing another area
    // meanwhile cannot misdirect it. The palette and this handler must outlive it.
    return [this, target, worn] {
        *target = worn;
        ApplyPalette();
    };
}

void AreaHandler::LoadColorFromPrefs() {
    LoadSelectedColors(*customPalette);
    ApplyPalette();
}

void AreaHandler::SaveColorsToPrefs() {
    SaveSelectedColors(*customPalette);
}

void AreaHandler::ApplyPalette() {
    if (gm) gm->SetColorPalette();
}

}  // namespace glissade
