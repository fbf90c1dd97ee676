#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace glissade {

class GameManager;
struct PurchaseOverlay;

// The palette and colour panel, parked off screen to the left: the preset palette buttons, the
// seven area buttons with their current colours, and the picker grid of the generated colours
// behind the free black, white and grey cells.
engine::RectTransform& BuildColorPanel(engine::GameObject& canvas, const PurchaseOverlay& overlay,
                                       GameManager* gameManager);

}  // namespace glissade
