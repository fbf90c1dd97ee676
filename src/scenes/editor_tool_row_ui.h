#pragma once

#include "platform/core/game_object.h"

namespace glissade {

class ButtonLinks;
class RaycastSpawn;

// The place, remove and rotate buttons in a row whose bottom centre is the given point of the
// menu; in that order in the links' buttons, and place is the links' place button.
void AddToolRow(engine::GameObject& menu, engine::vec2 bottomCentre, ButtonLinks& links,
                RaycastSpawn& spawn);

}  // namespace glissade
