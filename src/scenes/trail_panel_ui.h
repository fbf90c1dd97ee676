#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace glissade {

class PlayerMovement;
struct PurchaseOverlay;

// The trail panel, parked off screen to the right, and its page, shown by the shop's trails
// tab: a ring in which a cube circles wearing the worn trail, and one button per trail. Also
// gives the purchase window its own trail preview, which takes the menu cube's place in the
// ring while a trail is offered. The panel itself slides and stays on.
struct TrailPanel {
    engine::RectTransform* panel = nullptr;
    engine::GameObject* page = nullptr;
};
TrailPanel BuildTrailPanel(engine::GameObject& canvas, const PurchaseOverlay& overlay,
                           PlayerMovement* menuCube);

}  // namespace glissade
