#pragma once

#include "platform/core/game_object.h"

namespace glissade {

class ButtonLinks;
class RaycastSpawn;

// One button per block kind, the block's look as its icon over its name, in a row whose
// bottom centre is the given point of the menu; the names are the links' selection.
void AddBlockRow(engine::GameObject& menu, engine::vec2 bottomCentre, ButtonLinks& links,
                 RaycastSpawn& spawn);

}  // namespace glissade
