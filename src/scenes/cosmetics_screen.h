#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace glissade {

class BuySkinWindow;
class GameManager;
class MenuTransitions;
class PlayerMovement;

// What the cosmetics screen is added to.
struct CosmeticsScreenSettings {
    // The main screen's button panel, slid away while the cosmetics screen shows.
    engine::RectTransform* mainButtons = nullptr;
    // Applies the current palette; the scene object "GameManager" when not given.
    GameManager* gameManager = nullptr;
    // A cube of the menu scene whose trails stop when a trail is chosen, if there is one.
    PlayerMovement* menuCube = nullptr;
};

// Adds the cosmetics screen to the main menu's canvas, parked off screen: three tabs, each
// showing its own page in one place (the palette buttons; the colours' area buttons and
// picker; the trail buttons with a live trail preview on a cube), the coin wallet label with
// the extra-coins offer, the vibration toggle and the back button; above the canvas, the purchase
// window with its underlay, the arrow after a colour purchase and the same-colour message.
struct CosmeticsScreen {
    // The screen switcher, whose TransitionSkins the main menu's cosmetics button calls.
    MenuTransitions& transitions;
    // The purchase window "BuySkinWindow", shown while an offer asks.
    BuySkinWindow& offer;
};
CosmeticsScreen BuildCosmeticsScreen(engine::GameObject& canvas,
                                     const CosmeticsScreenSettings& settings);

}  // namespace glissade
