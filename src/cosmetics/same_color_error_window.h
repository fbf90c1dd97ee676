#pragma once

#include "menus/self_hiding_panel.h"

namespace glissade {

// The message that the blocks' main and border colours may not be the same; shown for two
// and a half seconds.
class SameColorErrorWindow : public SelfHidingPanel {
public:
    SameColorErrorWindow() : SelfHidingPanel(2.5f) {}
};

}  // namespace glissade
