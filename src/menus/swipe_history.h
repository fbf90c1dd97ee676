#pragma once

#include <optional>
#include <vector>

#include "common/direction.h"
#include "menus/play_board.h"
#include "platform/core/behaviour.h"

namespace glissade {

class OutOfBounds;

// The swipes of this play of a level: how many the player has made, and the state before
// each, so that the last ones can be taken back.
class SwipeHistory : public engine::Behaviour {
public:
    void Start() override;

    // Swipes that set the cube moving, less those taken back.
    int swipes() const { return static_cast<int>(before_.size()); }
    // A swipe can be taken back now: there is one, and the cube rests in the player's hands
    // (not during a slide, a fall, a win or the pause).
    bool CanUndo() const;
    // The cube rests in the player's hands and would take a swipe.
    bool CubeTakesSwipes() const;
    // Takes the last swipe back; false when it cannot.
    bool Undo();

    // The scene's live board; nothing before the start or in a scene without a cube.
    const std::optional<PlayBoard>& board() const { return board_; }

private:
    // The scene's bounds while the cube falls off the board; null otherwise.
    static OutOfBounds* FallUnderWay();
    void Record(Direction move);

    std::optional<PlayBoard> board_;
    std::vector<PlaySnapshot> before_;
};

}  // namespace glissade
