#pragma once

#include "platform/core/game_object.h"

namespace glissade {

class BuySkinWindow;

// What the shop buttons open: the purchase window and the same-colour message, on a canvas of
// their own above the menu's.
struct PurchaseOverlay {
    engine::GameObject& canvas;
    engine::GameObject& window;
    BuySkinWindow& buySkinWindow;
    engine::GameObject& sameColorMessage;
};

// The overlay canvas draws above the canvas with the given sorting order. The window and the
// message start hidden.
PurchaseOverlay BuildPurchaseOverlay(int menuSortingOrder);

}  // namespace glissade
