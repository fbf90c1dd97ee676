#pragma once

#include "platform/core/game_object.h"
#include "scenes/main_menu_scene.h"

namespace glissade {

class MenuPlay;

// The menu's screen: the title, the play button (which says when the levels have run out),
// the editor and user-level buttons where the settings allow them, the vibration toggle,
// reset progress with its confirmation, and the shop button with the cosmetics screen it
// slides in. Returns the canvas.
engine::GameObject& BuildMainMenuScreen(MenuPlay& menu, const MainMenuSettings& settings);

}  // namespace glissade
