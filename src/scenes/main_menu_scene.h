#pragma once

namespace glissade {

// Which ways into the rest of the game the main menu offers besides the built-in levels.
// Each switch goes on once the scenes its button leads to are in the scene table.
struct MainMenuSettings {
    // The level editor (scene 1, with its test play in scene 2).
    bool levelEditorButton = false;
    // Levels made by other players (scene 3).
    bool userLevelButton = false;
};

// Scene 0: the title, a small board whose blocks drop in, the play button, the vibration
// toggle, reset progress (with a confirmation), the shop, and the objects that survive scene
// loads: the ad pacer, the swipe detector, the random level queue and the touch indicator.
void BuildMainMenuScene(const MainMenuSettings& settings);

}  // namespace glissade
