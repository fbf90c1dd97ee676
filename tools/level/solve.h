#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace glissade {

// The search's state limit when none is given: crowded boards answer "undecided" within a
// few seconds and a few hundred megabytes instead of running for minutes into gigabytes.
inline constexpr std::uint32_t kDefaultSolveStateLimit = 4'000'000;

// glissade-level solve [--max-states N] [--stats] CODE: prints a shortest winning swipe
// sequence as a recorded solution ("r,u,l,") and returns 0, prints "unsolvable" and returns 1,
// or prints "undecided" and returns 3 when the search reached its state limit first; 2 for bad
// input. With --stats, lines of the solver's difficulty figures follow the answer.
struct SolveArgs {
    std::string code;
    // As written on the command line; checked by the command.
    std::optional<std::string> maxStates;
    bool stats = false;
};
int SolveCommand(const SolveArgs& args, std::ostream& out, std::ostream& err);

// The usage line of the command, for its refusals.
inline constexpr const char* kSolveUsage =
    "usage: glissade-level solve [--max-states N] [--stats] CODE\n";

}  // namespace glissade
