/*
 * Plays a recorded solution on a level and prints how it ended as one line of JSON. The code, the
 * presence of a cube and the moves are checked in that order, and the first failure ends the
 * command with status 2 before anything is played.
 */
#include "replay_command.h"

#include <algorithm>
#include <cstdio>
#include <variant>

#include "common/block_kind.h"
#include "common/level_code.h"
#include "level_tool.h"
#include "replay.h"
#include "solution.h"

namespace glissade {

namespace {

// An outcome without a case falls through to the empty string, so a new enumerator needs its name
// added here.
const char* OutcomeName(ReplayOutcome outcome) {
    switch (outcome) {
        case ReplayOutcome::rest:
            return "rest";
        case ReplayOutcome::won:
            return "won";
        case ReplayOutcome::fell:
            return "fell";
        case ReplayOutcome::moving:
            return "moving";
    }
    return "";
}

// The key order is part of the output format, so the line is written by hand.
std::string JsonLine(const ReplayResult& result) {
    // Two decimals at all times, so 1.5 is written as 1.50.
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", result.seconds);
    return std::string("{\"outcome\": \"") + OutcomeName(result.outcome) +
           "\", \"cell\": " + std::to_string(result.cell) +
           ", \"coins\": " + std::to_string(result.coins) +
           ", \"swipes\": " + std::to_string(result.swipes) + ", \"seconds\": " + seconds + "}";
}

}  // namespace

int ReplayCommand(const std::string& code, const std::string& moves, std::ostream& out,
                  std::ostream& err) {
    const LevelCodeReading level = ReadLevelCode(code);
    if (level.problem) {
        err << "glissade-level: bad level code: " << *level.problem << '\n';
        return kToolBadInput;
    }
    // Replay requires a cube, and a code can read without a problem yet place none, so this needs
    // its own test.
    if (!level.board.Holds(BlockKind::player)) {
        err << "glissade-level: bad level code: it places no cube\n";
        return kToolBadInput;
    }
    const auto swipes = ParseSolution(moves);
    if (const auto* problem = std::get_if<std::string>(&swipes)) {
        err << "glissade-level: bad moves: " << *problem << '\n';
        return kToolBadInput;
    }
    const ReplayResult result = Replay(code, std::get<std::vector<Direction>>(swipes));
    out << JsonLine(result) << '\n';
    // Resting short of the goal, falling and still moving all return 1; the JSON line tells them
    // apart.
    return result.outcome == ReplayOutcome::won ? kToolOk : kToolNo;
}

}  // namespace glissade
