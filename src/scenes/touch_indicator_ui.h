#pragma once

namespace glissade {

// The touch indicator on an overlay of its own above every other canvas: a ring that
// follows the finger and a soft disc that flashes at each touch. It survives scene loads; building
// it again once one exists makes a copy that removes itself.
void BuildTouchIndicator();

}  // namespace glissade
