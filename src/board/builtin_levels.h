#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glissade {

// A built-in levels text that cannot be used; the message names its source and line.
class BadBuiltinLevels : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One built-in level as its levels text gives it.
struct BuiltinLevelEntry {
    std::string code;
    // The swipes of its shortest solution, the target a player's count is measured against:
    // "par N" in the comment on the code's own line; 0 when the line names none.
    int par = 0;

    bool operator==(const BuiltinLevelEntry&) const = default;
};

// The levels of a built-in levels text in play order: one code per line, text after '#' is
// a comment, blank lines are skipped. A line whose code would not decode throws, naming
// `source` and the line number, so a broken asset is found before any scene is built.
std::vector<BuiltinLevelEntry> ReadBuiltinLevels(std::istream& text, std::string_view source);

// The same from a file; a file that cannot be read throws as well.
std::vector<BuiltinLevelEntry> LoadBuiltinLevels(const std::filesystem::path& path);

}  // namespace glissade
