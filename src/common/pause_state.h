#pragma once

#include "platform/core/run_static.h"

namespace glissade {

// True while a pause panel is open: no swipe is raised and no new move starts. The pause menu
// sets it (as MenuPause::active); the play behaviours below the menus read it here.
inline engine::RunStatic<bool> pausePanelOpen{false};

}  // namespace glissade
