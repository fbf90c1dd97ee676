/*
 * Draws a board snapshot as text, one character per slot, with letters or arrows that show which
 * way a turned block faces.
 */
#include "board_text.h"

#include "common/block_kind.h"

namespace glissade {

namespace {

constexpr int kColumns = 12;

// The array holds four symbols and the closing null. Rotations wrap: 5 % 4 is 1, which picks '^'
// from "<^>v". A negative rotation would index before the array.
char FacingSymbol(int rotation, const char (&symbols)[5]) {
    return symbols[rotation % 4];
}

char SlotSymbol(const SlotContent& slot) {
    switch (static_cast<BlockKind>(slot.kind)) {
        case BlockKind::none:
            return '.';
        case BlockKind::player:
            return 'P';
        case BlockKind::goal:
            return 'G';
        case BlockKind::coin:
            return 'o';
        case BlockKind::wall:
            return '#';
        case BlockKind::stopper:
            return 'S';
        case BlockKind::directionChange:
            return FacingSymbol(slot.rotation, "<^>v");
        case BlockKind::oneTimePass:
            return '=';
        case BlockKind::oneDirectionPass:
            return FacingSymbol(slot.rotation, "LURD");
    }
    // Reached by a kind that has no case above.
    return '?';
}

}  // namespace

std::string BoardText(const BoardSnapshot& board) {
    std::string text;
    for (int i = 0; i < kSlotCount; ++i) {
        text += SlotSymbol(board[i]);
        // Breaks the line after slots 11, 23 and so on, so the last full row ends with a line
        // break too.
        if (i % kColumns == kColumns - 1) text += '\n';
    }
    return text;
}

}  // namespace glissade
