/*
 * Judges a card by reading its title as a level code, then testing the board in two independent
 * ways: the description replayed as swipes in the game, and the solver's own search. A title that
 * is no level code ends the judgement early, since both tests need the board. ShortestText words
 * the outcome from the same fields.
 */
#include "level_verdict.h"

#include <algorithm>
#include <variant>

#include "card_service/new_card_check.h"
#include "common/level_code.h"
#include "play/solver/board_model.h"
#include "play/solver/solver.h"
#include "replay.h"
#include "solution.h"
#include "solve.h"

namespace glissade::cards {

LevelVerdict JudgeCard(CardStore& store, const StoredCard& card) {
    LevelVerdict verdict;
    const auto attachments = store.Attachments(card.id);
    verdict.hasScreenshot = std::ranges::any_of(
        attachments, [](const Attachment& attachment) { return IsPng(attachment.bytes); });
    const LevelCodeReading level = ReadLevelCode(card.name);
    verdict.codeProblem = level.problem;
    if (verdict.codeProblem) return verdict;

    const auto swipes = ParseSolution(card.desc);
    if (const auto* problem = std::get_if<std::string>(&swipes)) {
        verdict.descriptionProblem = *problem;
    } else if (level.board.Holds(BlockKind::player)) {
        const auto& moves = std::get<std::vector<Direction>>(swipes);
        // Without a player block nothing is replayed and descriptionWins stays false.
        verdict.descriptionWins = Replay(card.name, moves).outcome == ReplayOutcome::won;
    }
    const auto solution =
        FindShortestSolution(BoardModel::FromBoard(level.board), kDefaultSolveStateLimit);
    // An empty shortest proves a level unwinnable only when undecided is false too, so
    // ShortestText tests both before saying so.
    verdict.undecided = solution.undecided;
    if (solution.swipes) verdict.shortest = solution.swipes->size();
    return verdict;
}

std::string ShortestText(const LevelVerdict& verdict) {
    if (verdict.codeProblem) return "none: the title is not a level code";
    if (verdict.shortest) return std::to_string(*verdict.shortest) + " swipes";
    if (verdict.undecided) return "not found within the search's state limit";
    return "none: the level cannot be won";
}

}  // namespace glissade::cards
