#pragma once

#include "platform/core/game_object.h"

namespace glissade {

// The main menu's Levels button beside Play, and the scrolling grid of the built-in levels it
// opens over the menu (hidden until then). The grid has a cell for every built-in level of
// the scene list.
void AddLevelSelect(engine::GameObject& canvas, engine::GameObject& mainButtons);

}  // namespace glissade
