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

// The level codes of a built-in levels text in play order: one code per line, text after '#'
// is a comment, blank lines are skipped. A line whose code would not decode throws, naming
// `source` and the line number, so a broken asset is found before any scene is built.
std::vector<std::string> ReadBuiltinLevels(std::istream& text, std::string_view source);

// The same from a file; a file that cannot be read throws as well.
std::vector<std::string> LoadBuiltinLevels(const std::filesystem::path& path);

}  // namespace glissade
