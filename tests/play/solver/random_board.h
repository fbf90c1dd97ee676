#pragma once

#include <random>
#include <string>
#include <vector>

#include "common/level_code.h"
#include "solver_fixtures.h"

namespace glissade::testing {

// A random level in the top-left corner of the board: a square room of the given size whose
// outer ring is mostly wall, holding the cube, the goal, the coins (five unless given) and a
// mix of every other block; everything outside the room is empty, so a gap in the ring lets
// the cube fall off.
inline std::string RandomRoomCode(std::mt19937& random, int size, int coins = 5) {
    LevelBoard board;
    auto put = [&](int slot, int kind, int rotation) {
        board[slot] = {static_cast<BlockKind>(kind), rotation};
    };
    std::uniform_int_distribution<int> percent(0, 99), rotation(0, 3), inside(1, size - 2);
    // Kinds by share of the room's inside: empty, wall, stopper, direction change, one-time
    // pass, one-direction pass.
    constexpr int kinds[] = {0, 4, 5, 6, 7, 8};
    constexpr int shares[] = {50, 14, 9, 9, 9, 9};
    std::discrete_distribution<int> kind(std::begin(shares), std::end(shares));
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const bool ring = row == 0 || column == 0 || row == size - 1 || column == size - 1;
            const int k = ring ? (percent(random) < 90 ? 4 : 0) : kinds[kind(random)];
            put(SlotAt(row, column), k, rotation(random));
        }
    }
    // Cube, goal and coins go last, each onto its own cell.
    std::vector<int> last = {1, 2};
    last.insert(last.end(), coins, 3);
    for (int k : last) {
        int slot;
        do {
            slot = SlotAt(inside(random), inside(random));
        } while (board[slot].kind == BlockKind::player || board[slot].kind == BlockKind::goal ||
                 board[slot].kind == BlockKind::coin);
        put(slot, k, 0);
    }
    return board.LevelCode();
}

}  // namespace glissade::testing
