#include "cosmetics/menu_select_palette.h"

#include "cosmetics/buy_skin_window.h"
#include "cosmetics/selected_colors.h"
#include "platform/host/host.h"
#include "platform/ui/image.h"
#include "play/game_manager.h"

namespace glissade {

void MenuSelectPalette::Start() {
    if (!gm) gm = engine::FindObjectOfType<GameManager>();
    if (auto* image = GetComponent<engine::Image>()) image->color = representedPalette->cubeMain;
    if (buttonLabel) buttonLabel->text = representedPalette->paletteName;
}

void MenuSelectPalette::Update() {
    if (unlockIcon) unlockIcon->SetActive(!Owned());
    if (inUseMark) inUseMark->SetActive(InUse());
}

bool MenuSelectPalette::InUse() const {
    const ScriptableColorPalette& p = *representedPalette;
    return current && current->cubeMain == p.cubeMain && current->cubeBorder == p.cubeBorder &&
           current->playerMain == p.playerMain && current->playerBorder == p.playerBorder &&
           current->playerAccent == p.playerAccent && current->groundMain == p.groundMain &&
           current->groundBorder == p.groundBorder;
}

void MenuSelectPalette::Clicked() {
    if (Owned()) {
        CopyPaletteValues();
        return;
    }
    buySkinWindow->SetActive(true);
    auto* window = buySkinWindow->GetComponent<BuySkinWindow>();
    window->Instantiate(representedPalette->name, representedPalette->cost,
                        representedPalette->name);
    window->wearBought = [this] { CopyPaletteValues(); };
}

// The chosen preset is saved like a colour chosen in the picker, so it survives a restart.
void MenuSelectPalette::CopyPaletteValues() {
    current->cubeMain = representedPalette->cubeMain;
    current->cubeBorder = representedPalette->cubeBorder;
    current->playerMain = representedPalette->playerMain;
    current->playerBorder = representedPalette->playerBorder;
    current->playerAccent = representedPalette->playerAccent;
    current->groundMain = representedPalette->groundMain;
    current->groundBorder = representedPalette->groundBorder;
    if (gm) gm->SetColorPalette();
    SaveSelectedColors(*current);
}

bool MenuSelectPalette::Owned() const {
    return engine::Prefs().HasKey(representedPalette->name);
}

}  // namespace glissade
