#pragma once

#include <string>

#include "platform/core/game_object.h"

namespace glissade {

// A message the main menu shows for a few seconds the next time it opens: why the link the
// page was opened with cannot be played, say. A later call replaces one not yet shown.
void NoticeOnNextMenu(std::string text);

// Built with the menu's main screen, so that it goes with that screen (into the shop, say);
// shows the waiting notice, if any, and forgets it.
void BuildMenuNotice(engine::GameObject& mainScreen);

}  // namespace glissade
