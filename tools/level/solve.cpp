/*
 * Turns a level code from the command line into a printed answer and an exit code. Arguments are
 * parsed first, then the code is checked, and only then is a board built and searched. Each stage
 * returns early on failure, with input errors on err and answers on out. One state limit bounds
 * both the search and the optional figures.
 */
#include "solve.h"

#include <charconv>
#include <optional>

#include "common/level_code.h"
#include "level_tool.h"
#include "play/solver/board_model.h"
#include "play/solver/difficulty.h"
#include "play/solver/solver.h"
#include "solution.h"

namespace glissade {

namespace {

constexpr const char* kSolveUsage = "usage: glissade-level solve [--max-states N] [--stats] CODE\n";

struct SolveArgs {
    std::string code;
    std::uint32_t maxStates = kDefaultSolveStateLimit;
    bool stats = false;
};

// The figures explore every reachable state, within the same limit as the search.
void PrintStats(const Difficulty& difficulty, std::uint32_t maxStates, std::ostream& out) {
    // The search can finish within the limit while this fuller exploration does not, so this line
    // may follow a real answer.
    if (difficulty.undecided) {
        out << "difficulty: more than " << maxStates << " reachable states\n";
        return;
    }
    out << "states searched: " << difficulty.statesSearched << '\n'
        << "reachable states: " << difficulty.reachableStates << '\n'
        << "dead-end states: " << difficulty.deadEndStates << '\n'
        << "dead-end cells: " << difficulty.deadEndCells << '\n';
}

std::optional<std::uint32_t> PositiveCount(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text such as "12x"; from_chars itself reports an error for
    // "", "-5" and 4294967296.
    if (error != std::errc{} || end != text.data() + text.size() || value == 0) return std::nullopt;
    return value;
}

// The arguments after "solve"; nothing, with the reason on err, when they are not usable.
std::optional<SolveArgs> ParseSolveArgs(const std::vector<std::string>& args, std::ostream& err) {
    SolveArgs parsed;
    std::vector<std::string> codes;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--stats") {
            parsed.stats = true;
            continue;
        }
        if (args[i] != "--max-states") {
            codes.push_back(args[i]);
            continue;
        }
        // Advancing i consumes the value, so the loop does not also take it for a level code.
        const auto limit = i + 1 < args.size() ? PositiveCount(args[++i]) : std::nullopt;
        if (!limit) {
            err << "glissade-level: --max-states needs a whole number from 1 to 4294967295\n";
            return std::nullopt;
        }
        parsed.maxStates = *limit;
    }
    // Unknown options land in codes too, so "--foo CODE" counts as two and gets the usage line.
    if (codes.size() != 1) {
        err << kSolveUsage;
        return std::nullopt;
    }
    parsed.code = codes.front();
    return parsed;
}

}  // namespace

int SolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<SolveArgs> parsed = ParseSolveArgs(args, err);
    if (!parsed) return kToolBadInput;
    if (auto problem = FindLevelCodeProblem(parsed->code)) {
        err << "glissade-level: bad level code: " << *problem << '\n';
        return kToolBadInput;
    }
    // The dereference relies on the problem check above having passed.
    const BoardModel board = *BoardModel::FromLevelCode(parsed->code);
    const BoundedSolution solution = FindShortestSolution(board, parsed->maxStates);
    // Tested before swipes, because missing swipes are reported below as "unsolvable".
    if (solution.undecided) {
        out << "undecided\n";
        return kToolUndecided;
    }
    out << (solution.swipes ? SolutionText(*solution.swipes) : "unsolvable") << '\n';
    if (parsed->stats)
        PrintStats(MeasureDifficulty(board, parsed->maxStates), parsed->maxStates, out);
    return solution.swipes ? kToolOk : kToolNo;
}

}  // namespace glissade
