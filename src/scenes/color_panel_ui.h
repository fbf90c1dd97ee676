#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace glissade {

class GameManager;
struct PurchaseOverlay;

// The palette and colour panel, parked off screen to the left, and its two pages, each shown
// by a tab of the shop: the preset palette buttons; and the seven area buttons with their
// current colours over the picker grid of the generated colours behind the free black, white
// and grey cells. The panel itself slides, holds the area handler and stays on.
struct ColorPanel {
    engine::RectTransform* panel = nullptr;
    engine::GameObject* palettes = nullptr;
    engine::GameObject* colours = nullptr;
};
ColorPanel BuildColorPanel(engine::GameObject& canvas, const PurchaseOverlay& overlay,
                           GameManager* gameManager);

}  // namespace glissade
