#pragma once

#include "play/game_manager.h"

namespace glissade {

// The scene's "GameManager", painting the shared materials with the stored palette (the
// colours last chosen in the shop, the standard ones on a fresh install), so that every
// scene, whichever the game starts in, shows the player's own colours.
GameManager& BuildGameManager();

}  // namespace glissade
