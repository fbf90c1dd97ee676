/*
 * Builds the text of a checklist and a verdict from a level code. One path decodes the board and
 * reads which needs it meets; the other decodes it again and runs the bounded solver, and its
 * answer may come later, since the text accepts an empty verdict. Nothing is kept between calls,
 * so the needs and the verdict passed in must come from the same code.
 */
#include "editor/level_conditions.h"

#include "play/solver/board_model.h"
#include "play/solver/solver.h"

namespace glissade {

namespace {

constexpr std::string_view kMet = "<color=#6EE07A>";
constexpr std::string_view kMissing = "<color=#FF7A6E>";
constexpr std::string_view kPlain = "<color=#FFFFFF>";

std::string NeedLine(bool met, std::string_view what) {
    // The colour tag is left open, so the text that follows has to begin with a tag of its own.
    std::string line(met ? kMet : kMissing);
    line += met ? "\u2713 " : "\u2717 ";
    line += what;
    line += '\n';
    return line;
}

std::string DifficultyLine(const std::optional<Difficulty>& difficulty) {
    // The newline belongs to this line, so a missing difficulty leaves no blank line after the win
    // sentence.
    if (!difficulty) return "";
    return "\n" + std::string(kPlain) +
           "Difficulty: " + std::to_string(difficulty->statesSearched) + " states searched, " +
           std::to_string(difficulty->deadEndCells) + " dead-end cells.";
}

std::string VerdictLine(const LevelNeeds& needs, const std::optional<LevelVerdict>& verdict) {
    if (!verdict) return std::string(kPlain) + "Checking whether it can be won...";
    if (verdict->swipes) {
        const int swipes = *verdict->swipes;
        return std::string(kMet) + "It can be won in " + std::to_string(swipes) +
               (swipes == 1 ? " swipe." : " swipes.") + DifficultyLine(verdict->difficulty);
    }
    // Tested before the undecided case: a board without a goal is told it cannot be won yet, even
    // if the search gave up.
    if (!needs.met()) return std::string(kMissing) + "It cannot be won yet.";
    if (verdict->undecided) {
        return std::string(kPlain) + "Too many ways to try here: test-play it to find out.";
    }
    return std::string(kMissing) + "The cube cannot take five coins and reach the goal.";
}

}  // namespace

bool LevelNeeds::met() const {
    return hasCube && hasGoal && coins >= kGoalUnlock;
}

LevelNeeds NeedsOfLevel(std::string_view code) {
    const std::optional<BoardModel> board = BoardModel::FromLevelCode(code);
    if (!board) return {};
    return {board->cubeStart() != BoardModel::kNone, board->goal() != BoardModel::kNone,
            board->coinCount()};
}

LevelVerdict VerdictOfLevel(std::string_view code) {
    const std::optional<BoardModel> board = BoardModel::FromLevelCode(code);
    // An undecodable code gives no swipes and is not undecided; as its needs are unmet too, the
    // text says it cannot be won yet.
    if (!board) return {};
    const BoundedSolution solution = FindShortestSolution(*board, kVerdictStateLimit);
    if (!solution.swipes) return {std::nullopt, solution.undecided};
    // A second search, run only for a board that can be won. If it hits the limit, the difficulty
    // is dropped but the swipe count stays.
    const Difficulty difficulty = MeasureDifficulty(*board, kVerdictStateLimit);
    return {static_cast<int>(solution.swipes->size()), false,
            difficulty.undecided ? std::nullopt : std::optional(difficulty)};
}

std::string ConditionsText(const LevelNeeds& needs, const std::optional<LevelVerdict>& verdict) {
    std::string text(kPlain);
    text += "A level needs:\n";
    text += NeedLine(needs.hasCube, "a cube");
    text += NeedLine(needs.hasGoal, "a goal");
    text += NeedLine(needs.coins >= kGoalUnlock,
                     "five coins (" + std::to_string(needs.coins) + " placed)");
    text += '\n';
    text += VerdictLine(needs, verdict);
    text += std::string("\n") + std::string(kPlain) + "Test play needs a cube and a goal.";
    return text;
}

}  // namespace glissade
