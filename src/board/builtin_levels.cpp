/*
 * Turns a levels text into a list of codes with their pars, one line at a time. Each line is cut
 * down to its code, checked by the same rules as the decoder, and only then stored. The first bad
 * line ends the reading with an exception, so a caller gets the full list or none.
 */
#include "board/builtin_levels.h"

#include <charconv>
#include <fstream>

#include "common/level_code.h"

namespace glissade {

namespace {

// Carriage returns too, so that a file saved with Windows line ends still reads.
constexpr std::string_view kBlanks = " \t\r";

std::string_view CodeOfLine(std::string_view line) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    const auto first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // For "  123 \r" the first kept character is at 2 and the last at 4, so the length is 4 + 1 -
    // 2 = 3.
    return line.substr(first, line.find_last_not_of(kBlanks) + 1 - first);
}

// The number after "par " in the line's comment, or 0.
int ParOfLine(std::string_view line) {
    constexpr std::string_view kPar = "par ";
    const auto comment = line.find('#');
    if (comment == std::string_view::npos) return 0;
    const auto at = line.find(kPar, comment);
    if (at == std::string_view::npos) return 0;
    const std::string_view digits = line.substr(at + kPar.size());
    int par = 0;
    // Reading stops at the first character that is not part of the number, so "par 12 swipes"
    // gives 12. With no number directly after the single blank, par keeps its 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), par);
    return par;
}

}  // namespace

std::vector<BuiltinLevelEntry> ReadBuiltinLevels(std::istream& text, std::string_view source) {
    std::vector<BuiltinLevelEntry> levels;
    std::string line;
    // Skipped lines are counted too, so the number in an error message matches the line in the
    // text.
    for (int number = 1; std::getline(text, line); ++number) {
        const std::string_view code = CodeOfLine(line);
        if (code.empty()) continue;
        if (const auto problem = FindLevelCodeProblem(code)) {
            throw BadBuiltinLevels(std::string(source) + ":" + std::to_string(number) + ": " +
                                   *problem);
        }
        levels.push_back({std::string(code), ParOfLine(line)});
    }
    return levels;
}

std::vector<BuiltinLevelEntry> LoadBuiltinLevels(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw BadBuiltinLevels(path.string() + ": cannot be read");
    return ReadBuiltinLevels(file, path.string());
}

}  // namespace glissade
