#include "menus/swipe_history.h"

#include <glm/geometric.hpp>

#include "menus/menu_pause.h"
#include "platform/host/host.h"
#include "play/out_of_bounds.h"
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

// A fall is taken back too: the level starts over only when the player lets it.
bool SwipeHistory::CanUndo() const {
    return !before_.empty() && (CubeTakesSwipes() || (FallUnderWay() && !MenuPause::active.get()));
}

OutOfBounds* SwipeHistory::FallUnderWay() {
    auto* bounds = engine::FindObjectOfType<OutOfBounds>();
    return bounds && bounds->falling() ? bounds : nullptr;
}

bool SwipeHistory::CubeTakesSwipes() const {
    if (!board_) return false;
    const PlayerMovement& cube = board_->cube();
    return cube.isActiveAndEnabled() && cube.playerHasControl && !MenuPause::active.get() &&
           glm::length(cube.rb->velocity()) <= cube.maxVelocityToMove;
}

bool SwipeHistory::Undo() {
    if (!CanUndo()) return false;
    if (OutOfBounds* fall = FallUnderWay()) fall->TakeBackFall();
    board_->Restore(before_.back());
    before_.pop_back();
    return true;
}

}  // namespace glissade
