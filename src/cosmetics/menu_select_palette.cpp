/*
 * Turns a press on a preset's button into either wearing the preset or opening an offer for it. An
 * owned preset is written into the shared current palette and saved; for one not owned, the board
 * is only repainted, and the window receives two callbacks, one to restore the earlier colours and
 * one to wear and save the preset. The lock and the in-use mark are worked out again on each
 * update, so no event has to refresh them.
 */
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
    // While an offer shows its colours on the board, the mark stays on what is worn.
    if (inUseMark && !OfferShown()) inUseMark->SetActive(InUse());
}

bool MenuSelectPalette::OfferShown() const {
    if (!buySkinWindow || !buySkinWindow->activeInHierarchy()) return false;
    const auto* window = buySkinWindow->GetComponent<BuySkinWindow>();
    return window && window->putBackWorn;
}

// Compares colours, not names, so colours picked by hand that equal all seven of the preset's also
// count as in use.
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
    // The board shows the preset until the offer closes, and keeps it once bought.
    const ScriptableColorPalette worn = *current;
    // Overwrites the current palette in place, so the worn colours must be copied before this; the
    // callback holds that copy by value.
    ShowColours(*representedPalette);
    window->putBackWorn = [this, worn] { ShowColours(worn); };
    window->wearBought = [this] { CopyPaletteValues(); };
}

// The chosen preset is saved like a colour chosen in the picker, so it survives a restart.
void MenuSelectPalette::CopyPaletteValues() {
    ShowColours(*representedPalette);
    SaveSelectedColors(*current);
}

// Copies field by field so that the current palette keeps its own name and cost.
void MenuSelectPalette::ShowColours(const ScriptableColorPalette& colours) {
    current->cubeMain = colours.cubeMain;
    current->cubeBorder = colours.cubeBorder;
    current->playerMain = colours.playerMain;
    current->playerBorder = colours.playerBorder;
    current->playerAccent = colours.playerAccent;
    current->groundMain = colours.groundMain;
    current->groundBorder = colours.groundBorder;
    if (gm) gm->SetColorPalette();
}

// Only the key's presence counts; its value is not read.
bool MenuSelectPalette::Owned() const {
    return engine::Prefs().HasKey(representedPalette->name);
}

}  // namespace glissade
