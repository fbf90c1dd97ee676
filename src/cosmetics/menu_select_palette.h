#pragma once

#include "art/scriptable_color_palette.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace glissade {

class GameManager;

// A preset palette button: buys the preset, or, once owned, makes it the current palette.
class MenuSelectPalette : public engine::Behaviour {
public:
    engine::GameObject* unlockIcon = nullptr;
    // Shown while the current colours are this palette's.
    engine::GameObject* inUseMark = nullptr;
    engine::GameObject* buySkinWindow = nullptr;
    // Found as the scene object "GameManager" when not set with the scene.
    GameManager* gm = nullptr;
    ScriptableColorPalette* current = nullptr;
    engine::Text* buttonLabel = nullptr;
    const ScriptableColorPalette* representedPalette = nullptr;

    void Start() override;
    void Update() override;

    // The button's press handler.
    void Clicked();
    // Makes the preset the current palette, shows it and keeps it for the next run.
    void CopyPaletteValues();

private:
    // Gives the current palette these seven colours and repaints, without saving them.
    void ShowColours(const ScriptableColorPalette& colours);
    bool Owned() const;
    bool InUse() const;
    // An offer is open with its colours on the preview board.
    bool OfferShown() const;
};

}  // namespace glissade
