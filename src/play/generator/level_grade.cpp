/*
 * Turns the solver's measurement of a level code into a grade and charges the work to the caller's
 * tally.
 */
#include "play/generator/level_grade.h"

#include "play/solver/board_model.h"

namespace glissade {

std::optional<LevelGrade> GradeLevel(std::string_view code, std::uint32_t maxStates,
                                     std::uint64_t* spent) {
    const std::optional<BoardModel> board = BoardModel::FromLevelCode(code);
    if (!board) return std::nullopt;
    const Difficulty difficulty = MeasureDifficulty(*board, maxStates);
    // Charged before the rejection below, so failed gradings use up the budget too: an undecided
    // one at the default limit adds 20000.
    if (spent) *spent += difficulty.undecided ? maxStates : difficulty.reachableStates;
    if (difficulty.undecided || !difficulty.shortest) return std::nullopt;
    return LevelGrade{.par = *difficulty.shortest,
                      .reachableStates = difficulty.reachableStates,
                      .deadEndStates = difficulty.deadEndStates,
                      .statesSearched = difficulty.statesSearched};
}

}  // namespace glissade
