/*
 * Works out in advance, for each slot and swipe direction, how far a slide runs before the play
 * state matters. ComputeJumps starts one walk per pair, and Slide later chains the results.
 */
#include "play/solver/slide_jumps.h"

#include "play/solver/board_model.h"

namespace glissade {

namespace {

bool DependsOnPlay(CellRole role) {
    return role == CellRole::coin || role == CellRole::goal || role == CellRole::oneTimePass;
}

// Follows the slide cell by cell; seen marks (slot, direction) pairs with this walk's stamp,
// so that a walk coming back to a pair has found a loop.
Jump Walk(const BoardModel& board, int from, Direction moving,
          std::array<std::array<int, 5>, kSlotCount>& seen, int stamp) {
    for (int at = from;;) {
        const int next = board.Neighbour(at, moving);
        if (next == BoardModel::kOffBoard) return {Jump::End::fell, static_cast<std::int16_t>(at)};
        const ModelCell& entered = board.cell(next);
        // Tested before the blocking and stopping rules, because only the caller knows which coins
        // are taken and which passes have closed.
        if (DependsOnPlay(entered.role)) {
            return {Jump::End::reaches, static_cast<std::int16_t>(next),
                    static_cast<std::int16_t>(at), moving};
        }
        if (board.AlwaysBlocks(next, moving)) {
            return {Jump::End::rests, static_cast<std::int16_t>(at)};
        }
        if (entered.role == CellRole::stopper) {
            return {Jump::End::rests, static_cast<std::int16_t>(next)};
        }
        // The turn comes before the mark, so a pair records the way the cube leaves the cell.
        // Crossing a cell again in another direction is therefore no loop.
        if (entered.role == CellRole::directionChange) moving = entered.facing;
        at = next;
        int& mark = seen[at][static_cast<int>(moving)];
        if (mark == stamp) return {Jump::End::endless, static_cast<std::int16_t>(at)};
        mark = stamp;
    }
}

}  // namespace

JumpTable ComputeJumps(const BoardModel& board) {
    JumpTable jumps{};
    std::array<std::array<int, 5>, kSlotCount> seen{};
    int stamp = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (Direction moving : kMoves) {
            // A fresh stamp for each walk makes older marks void without clearing the table.
            // Stamps start at 1, as 0 means unmarked.
            jumps[slot][static_cast<int>(moving)] = Walk(board, slot, moving, seen, ++stamp);
        }
    }
    return jumps;
}

}  // namespace glissade
