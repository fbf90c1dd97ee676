#include "play/solver/board_model.h"

namespace glissade {

std::optional<BoardModel> BoardModel::FromLevelCode(std::string_view code) {
    const auto level = BoardOfLevelCode(code);
    if (!level) return std::nullopt;
    return FromBoard(*level);
}

BoardModel BoardModel::FromBoard(const LevelBoard& level) {
    BoardModel board;
    for (int slot = 0; slot < kSlotCount; ++slot)
        board.Place(slot, level[slot].kind, level[slot].rotation);
    board.LinkNeighbours();
    board.CloseBlockedPasses();
    board.NumberOneTimePasses();
    board.jumps_ = ComputeJumps(board);
    return board;
}

// Slots are filled in index order under the board's rules.
void BoardModel::Place(int slot, BlockKind kind, int rotation) {
    if (kind == BlockKind::coin && coinCount_ == kMaxCoins) return;
    if (kind == BlockKind::player) MoveSingleBlock(cubeStart_, slot);
    if (kind == BlockKind::goal) MoveSingleBlock(goal_, slot);
    kinds_[slot] = kind;
    cells_[slot] = {InfoOf(kind).role, FacingOfRotation(rotation)};
    if (kind == BlockKind::coin) cells_[slot].number = static_cast<std::uint8_t>(coinCount_++);
}

// A later cube or goal empties the slot of the earlier one.
void BoardModel::MoveSingleBlock(int& holder, int slot) {
    // With cubes in slots 3 and 20, slot 3 is reset to an open cell and the holder ends as 20.
    if (holder != kNone) {
        cells_[holder] = {};
        kinds_[holder] = BlockKind::none;
    }
    holder = slot;
}

void BoardModel::LinkNeighbours() {
    // Column and row are tested separately because the index alone would wrap: column 12 of row 0
    // would give slot 12, the first cell of row 1.
    auto at = [](int column, int row) {
        const bool inside = column >= 0 && column < kBoardColumns && row >= 0 && row < kBoardRows;
        return static_cast<std::int16_t>(inside ? row * kBoardColumns + column : kOffBoard);
    };
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int column = slot % kBoardColumns, row = slot / kBoardColumns;
        // Neighbour indexes this by the value of Direction, so the order none, up, down, left,
        // right must match the enum.
        neighbours_[slot] = {static_cast<std::int16_t>(kOffBoard), at(column, row - 1),
                             at(column, row + 1), at(column - 1, row), at(column + 1, row)};
    }
}

// A pass closes for good when the cell it faces holds a wall, a one-time pass (used or not),
// or a pass that faces elsewhere or has closed; closing runs back along rows of passes.
void BoardModel::CloseBlockedPasses() {
    auto closes = [&](int slot) {
        const int faced = Neighbour(slot, cells_[slot].facing);
        if (faced == kOffBoard) return false;
        // The kind is read here because a closed pass has the same role as a wall; only a faced
        // pass needs its role and facing looked at.
        switch (kinds_[faced]) {
            case BlockKind::wall:
            case BlockKind::oneTimePass:
                return true;
            case BlockKind::oneDirectionPass:
                return cells_[faced].role == CellRole::solid ||
                       cells_[faced].facing != cells_[slot].facing;
            default:
                return false;
        }
    };
    // Sweeps repeat until one closes nothing, since a closed pass can block one in a lower slot.
    // With passes facing right in slots 0 to 2 and a wall in 3, the sweeps close 2, then 1, then
    // 0, and a fourth ends the loop.
    for (bool changed = true; changed;) {
        changed = false;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (cells_[slot].role != CellRole::oneWayPass || !closes(slot)) continue;
            cells_[slot].role = CellRole::solid;
            changed = true;
        }
    }
}

// The number is the pass's bit in ClosedPasses, so numbers run from 0 without gaps.
void BoardModel::NumberOneTimePasses() {
    for (ModelCell& c : cells_) {
        if (c.role == CellRole::oneTimePass)
            c.number = static_cast<std::uint8_t>(oneTimePassCount_++);
    }
}

}  // namespace glissade
