/*
 * Translates between level boards and rows of letters, using the letter strings in kBlockKinds in
 * both directions.
 */
#include "common/level_picture.h"

#include "common/level_code.h"

namespace glissade {

namespace {

constexpr int kColumns = 12;
// 204 slots in rows of 12 make 17 rows, with no remainder.
constexpr int kRows = kSlotCount / kColumns;

// The kind and facing a letter of the level tool's alphabet stands for.
std::optional<SlotContent> ContentOfLetter(char letter) {
    // No letter occurs twice in the table, so the first match is the only one. Its index is the
    // rotation: '>' is at 2 in "<^>v", a directionChange turned twice.
    for (const BlockKindInfo& info : kBlockKinds) {
        const std::size_t facing = info.letters.find(letter);
        if (facing != std::string_view::npos)
            return SlotContent{info.kind, static_cast<int>(facing)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LevelCodeFromPicture(const std::vector<std::string_view>& rows) {
    if (rows.size() > static_cast<std::size_t>(kRows)) return std::nullopt;
    LevelBoard board;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string_view line = rows[row];
        if (line.size() > static_cast<std::size_t>(kColumns)) return std::nullopt;
        for (std::size_t column = 0; column < line.size(); ++column) {
            const auto content = ContentOfLetter(line[column]);
            if (!content) return std::nullopt;
            // Slots run row by row: row 2, column 3 is slot 27.
            board[static_cast<int>(row * kColumns + column)] = *content;
        }
    }
    return board.LevelCode();
}

std::string PictureOfBoard(const LevelBoard& board) {
    std::string text;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Rotations show wrapped, 6 like 2, and kinds with one letter don't show theirs.
        text += LetterOf(board[slot].kind, board[slot].rotation);
        if (slot % kColumns == kColumns - 1) text += '\n';
    }
    return text;
}

}  // namespace glissade
