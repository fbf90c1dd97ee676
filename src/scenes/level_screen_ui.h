#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace glissade {

class WinBooking;

struct LevelScreen {
    // Hidden until the level is won.
    engine::GameObject& victoryPanel;
    // Restarts the level; switched off once the level is won.
    engine::Button& resetButton;
};

// The level screen over the board: the coin row "CoinDisplay" (five icons, hidden until
// coins are collected), the "ResetButton" that restarts the level, and the victory panel
// "VictoryPanel".
LevelScreen BuildLevelScreen();

// The level's name at the top of the level screen, under the coin row.
void AddLevelName(engine::GameObject& levelCanvas, const std::string& name);
// The victory panel's title, "Level complete!" unless set.
void SetVictoryTitle(engine::GameObject& victoryPanel, const std::string& title);
// The coins the win paid, shown on the victory panel ("+5").
void AddCoinsWon(engine::GameObject& victoryPanel, const WinBooking& booking);

}  // namespace glissade
