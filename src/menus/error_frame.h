#pragma once

#include "menus/self_hiding_panel.h"

namespace glissade {

// A message frame of the menu, shown for a second and a half.
class ErrorFrame : public SelfHidingPanel {
public:
    ErrorFrame() : SelfHidingPanel(1.5f) {}
};

}  // namespace glissade
