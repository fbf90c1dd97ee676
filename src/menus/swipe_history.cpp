#include "menus/swipe_history.h"

#include <glm/geometric.hpp>

#include "menus/menu_pause.h"
#include "play/player_movement.h"

namespace glissade {

void SwipeHistory::Start() {
    board_ = PlayBoard::Find();
    if (board_) PlayerMovement::MoveStarted.Subscribe(*this, &SwipeHistory::Record);
}

// The cube has its velocity but has not moved yet: the board is still as it rested.
void SwipeHistory::Record(Direction) {
    before_.push_back(board_->Take());
}

bool SwipeHistory::CanUndo() const {
    return !before_.empty() && CubeTakesSwipes();
}

bool SwipeHistory::CubeTakesSwipes() const {
    if (!board_) return false;
    const PlayerMovement& cube = board_->cube();
    return cube.isActiveAndEnabled() && cube.playerHasControl && !MenuPause::active.get() &&
           glm::length(cube.rb->velocity()) <= cube.maxVelocityToMove;
}

bool SwipeHistory::Undo() {
    if (!CanUndo()) return false;
    board_->Restore(before_.back());
    before_.pop_back();
    return true;
}

}  // namespace glissade
