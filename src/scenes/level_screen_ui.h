#pragma once

#include <string>

#include "platform/core/game_object.h"

namespace glissade {

class WinBooking;

// The level screen over the board: the coin row "CoinDisplay" (five icons, hidden until
// coins are collected), the "ResetButton" that restarts the level, and the victory panel
// (hidden until the level is won). Returns the victory panel.
engine::GameObject& BuildLevelScreen();

// The level's name at the top of the level screen, under the coin row.
void AddLevelName(engine::GameObject& levelCanvas, const std::string& name);
// The victory panel's title, "Level complete!" unless set.
void SetVictoryTitle(engine::GameObject& victoryPanel, const std::string& title);
// The coins the win paid, shown on the victory panel ("+5").
void AddCoinsWon(engine::GameObject& victoryPanel, const WinBooking& booking);

}  // namespace glissade
