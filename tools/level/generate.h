#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace glissade {

// glissade-level generate [--seed N] [--difficulty easy|medium|hard|expert] [--stats]: prints
// the code of a generated level on its first line, then with --stats its figures; returns 0,
// 1 when no level was found, 2 for bad arguments.
struct GenerateArgs {
    // As written on the command line; checked by the command.
    std::optional<std::string> seed;
    std::optional<std::string> difficulty;
    bool stats = false;
};
int GenerateCommand(const GenerateArgs& args, std::ostream& out, std::ostream& err);

// glissade-level daily [YYYY-MM-DD]: prints the daily level's code of the date, by default
// today's in UTC.
int DailyCommand(const std::optional<std::string>& date, std::ostream& out, std::ostream& err);

// The usage lines of the commands, for their refusals.
inline constexpr const char* kGenerateUsage =
    "usage: glissade-level generate [--seed N] [--difficulty easy|medium|hard|expert] [--stats]\n";
inline constexpr const char* kDailyUsage = "usage: glissade-level daily [YYYY-MM-DD]\n";

}  // namespace glissade
