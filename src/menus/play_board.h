#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "play/solver/model_state.h"

namespace glissade {

class GameManager;
class GroundSlot;
class PlayerMovement;

// Everything a swipe can change in a play of a level, taken while the cube rests.
// One-direction passes are not in it: they close only at the level's start, never on a swipe.
struct PlaySnapshot {
    engine::vec3 cubePosition{0.0f};
    int coinsCollected = 0;
    bool goalOpen = false;
    // By slot, in slot order: the coins still on the board, and the one-time passes the cube
    // has entered (it may rest on one) and those it has left, which are closed.
    std::vector<int> coinsLeft;
    std::vector<int> passesEntered;
    std::vector<int> passesClosed;
};

// The live objects of a played level that a snapshot is taken from and put back into: the
// cube, the game manager and the board's slots with the blocks they hold.
class PlayBoard {
public:
    // Nothing when the scene has no cube, game manager or board.
    static std::optional<PlayBoard> Find();

    PlaySnapshot Take() const;
    // Puts the cube back at rest where it was, gives back the coins taken since, reopens the
    // passes closed since and locks the goal again if it opened. The blocks the cube is put
    // back onto see it enter; each leaves a resting cube as it is.
    void Restore(const PlaySnapshot& snapshot) const;

    // The state as the solver sees it, for the level code the board was laid out from.
    ModelState ModelStateNow() const;

    PlayerMovement& cube() const { return *cube_; }

private:
    void GiveBackCoins(const PlaySnapshot& snapshot) const;
    void RestorePasses(const PlaySnapshot& snapshot) const;

    PlayerMovement* cube_ = nullptr;
    GameManager* gm_ = nullptr;
    std::vector<GroundSlot*> slots_;
};

}  // namespace glissade
