#include "board/builtin_levels.h"

#include <fstream>

#include "common/level_code.h"

namespace glissade {

namespace {

// Carriage returns too, so that a file saved with Windows line ends still reads.
constexpr std::string_view kBlanks = " \t\r";

std::string_view CodeOfLine(std::string_view line) {
    line = line.substr(0, line.find('#'));
    const auto first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

std::vector<std::string> ReadBuiltinLevels(std::istream& text, std::string_view source) {
    std::vector<std::string> codes;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        const std::string_view code = CodeOfLine(line);
        if (code.empty()) continue;
        if (const auto problem = FindLevelCodeProblem(code)) {
            throw BadBuiltinLevels(std::string(source) + ":" + std::to_string(number) + ": " +
                                   *problem);
        }
        codes.emplace_back(code);
    }
    return codes;
}

std::vector<std::string> LoadBuiltinLevels(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw BadBuiltinLevels(path.string() + ": cannot be read");
    return ReadBuiltinLevels(file, path.string());
}

}  // namespace glissade
