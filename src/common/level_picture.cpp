/*
 * Turns a drawn board into a level code by looking up each letter's place in one string and using
 * it as the index into two digit tables. Cells are filled row by row over a code of all zeros.
 */
#include "common/level_picture.h"

#include "common/level_code.h"

namespace glissade {

namespace {

constexpr int kColumns = 12;
constexpr int kRows = kSlotCount / kColumns;
constexpr std::string_view kLetters = ".PGo#S=<^>vLURD";
// Both tables run parallel to kLetters, so a new letter needs an entry at the same place in each.
constexpr int kKindOf[] = {0, 1, 2, 3, 4, 5, 7, 6, 6, 6, 6, 8, 8, 8, 8};
constexpr int kRotationOf[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 1, 2, 3};

}  // namespace

std::optional<std::string> LevelCodeFromPicture(const std::vector<std::string_view>& rows) {
    if (rows.size() > static_cast<std::size_t>(kRows)) return std::nullopt;
    std::string code(kLevelCodeLength, '0');
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string_view line = rows[row];
        if (line.size() > static_cast<std::size_t>(kColumns)) return std::nullopt;
        for (std::size_t column = 0; column < line.size(); ++column) {
            const std::size_t letter = kLetters.find(line[column]);
            if (letter == std::string_view::npos) return std::nullopt;
            // With 12 columns, '>' in row 1, column 2 is slot 14: code[14] becomes '6' and
            // code[218] becomes '2'.
            const std::size_t slot = row * kColumns + column;
            code[slot] = static_cast<char>('0' + kKindOf[letter]);
            code[kSlotCount + slot] = static_cast<char>('0' + kRotationOf[letter]);
        }
    }
    return code;
}

}  // namespace glissade
