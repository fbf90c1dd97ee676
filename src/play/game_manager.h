#pragma once

#include <string>

#include "art/scriptable_color_palette.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/render/material.h"
#include "platform/ui/button.h"

namespace glissade {

class CoinDisplay;
class WinBooking;

// The goal's colour until its coins are collected, whatever the palette.
inline constexpr engine::Color kLockedGoalColor{1.0f, 0.0f, 0.0f, 1.0f};
// Its colour once open, whatever the palette: in the blocks' own colour the open goal looked
// like a stopper, a dark tile with a ring.
inline constexpr engine::Color kOpenGoalColor{0.25f, 0.85f, 0.4f, 1.0f};

// The scene's game manager, on the object named "GameManager": the level settings of the
// scene, the coins collected in this play of the level and the goal they open, and the
// colours the board and the cube are drawn with.
class GameManager : public engine::Behaviour {
public:
    // True in scenes whose board is built from a level code (the test play, user levels).
    bool isGeneratedLevel = false;
    // A copy of the last created game manager's isGeneratedLevel; slots read it at start.
    static inline engine::RunStatic<bool> generatedLevel{false};
    // This scene's own level code, or "".
    std::string seed;
    int coinsCollected = 0;
    // Coins needed to open the goal.
    int goalUnlock = 5;
    // Set with the scene, or the board's goal found shortly after the scene starts.
    engine::Ref<engine::GameObject> goal;
    // Hidden until the level is won.
    engine::GameObject* victoryPanel = nullptr;
    // The level screen's restart button, switched off by the win; set with the scene.
    engine::Ref<engine::Button> resetButton;
    // The goal's own "_Color1", kept while the goal is shown red.
    engine::Color colorCache{1.0f};
    // The shared materials of the board and of the cube, and the current palette.
    engine::MaterialPtr blocks;
    engine::MaterialPtr player;
    ScriptableColorPalette* palette = nullptr;
    // The scene's coin row; found by type when not set with the scene.
    engine::Ref<CoinDisplay> coinDisplay;
    // Books the level's win by the scene's mode; on this object, set with the scene.
    WinBooking* winBooking = nullptr;

    void Awake() override;
    void Update() override;

    // Paints both materials with the current palette.
    void SetColorPalette();
    // Closes an open goal again, for a swipe taken back: red, no beam, not enterable.
    void LockGoal();

private:
    // Waits for the board to be built, then finds the goal and shows it locked.
    engine::Task CacheGoal();
    void FindCoinDisplay();
    void OpenGoal();
};

}  // namespace glissade
