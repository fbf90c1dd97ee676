/*
 * Answers whether a level can be won, and how, within a limit on board states. The limit and the
 * code are checked first, then the search runs on a model of the board, and --stats adds a
 * separate measurement under the same limit. The exit status follows the search alone, whatever
 * the measurement finds.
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

// The figures explore every reachable state, within the same limit as the search.
void PrintStats(const Difficulty& difficulty, std::uint32_t maxStates, std::ostream& out) {
    // The search may have found its answer within the limit while the full exploration did not
    // finish.
    if (difficulty.undecided) {
        out << "difficulty: more than " << maxStates << " reachable states\n";
        return;
    }
    out << "states searched: " << difficulty.statesSearched << '\n'
        << "reachable states: " << difficulty.reachableStates << '\n'
        << "dead-end states: " << difficulty.deadEndStates << '\n'
        << "dead-end cells: " << difficulty.deadEndCells << '\n';
}

// Refuses 0, trailing text as in "5k", 4294967296 as too large, and the empty text.
std::optional<std::uint32_t> PositiveCount(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value == 0) return std::nullopt;
    return value;
}

}  // namespace

int SolveCommand(const SolveArgs& args, std::ostream& out, std::ostream& err) {
    std::uint32_t maxStates = kDefaultSolveStateLimit;
    if (args.maxStates) {
        const auto limit = PositiveCount(*args.maxStates);
        if (!limit) {
            err << "glissade-level: --max-states needs a whole number from 1 to 4294967295\n";
            return kToolBadInput;
        }
        maxStates = *limit;
    }
    if (auto problem = FindLevelCodeProblem(args.code)) {
        err << "glissade-level: bad level code: " << *problem << '\n';
        return kToolBadInput;
    }
    // The result is dereferenced untested, so the code check has to stay ahead of this line.
    const BoardModel board = *BoardModel::FromLevelCode(args.code);
    const BoundedSolution solution = FindShortestSolution(board, maxStates);
    if (solution.undecided) {
        out << "undecided\n";
        return kToolUndecided;
    }
    // Undecided has returned already, so missing swipes mean no solution exists.
    out << (solution.swipes ? SolutionText(*solution.swipes) : "unsolvable") << '\n';
    if (args.stats) PrintStats(MeasureDifficulty(board, maxStates), maxStates, out);
    return solution.swipes ? kToolOk : kToolNo;
}

}  // namespace glissade
