#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace glissade {

// glissade-level generate [--seed N] [--difficulty easy|medium|hard|expert] [--stats]: prints
// the code of a generated level on its first line, then with --stats its figures; returns 0,
// 1 when no level was found, 2 for bad arguments.
int GenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// glissade-level daily [YYYY-MM-DD]: prints the daily level's code of the date, by default
// today's in UTC.
int DailyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace glissade
