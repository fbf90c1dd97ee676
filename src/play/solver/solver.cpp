/*
 * Finds a shortest winning swipe sequence by breadth-first search over resting states. The shorter
 * overloads pass on to the last one, which records each state with its parent and swipe so that
 * the path can be read back.
 */
#include "play/solver/solver.h"

#include <algorithm>

#include "play/solver/slide.h"
#include "play/solver/visited_states.h"

namespace glissade {

namespace {

// With too few coins the goal never opens, so this spares a search of every state.
bool CanBeWon(const BoardModel& board) {
    return board.cubeStart() != BoardModel::kNone && board.goal() != BoardModel::kNone &&
           board.coinCount() >= kGoalUnlock;
}

// Follows parents back to the start, then reverses. If up and left led to index and last is down,
// the list is down, left, up before it is turned round.
std::vector<Direction> SwipesTo(const VisitedStates& visited, std::uint32_t index, Direction last) {
    std::vector<Direction> swipes{last};
    for (; visited.parent(index) != VisitedStates::kNoParent; index = visited.parent(index)) {
        swipes.push_back(visited.swipe(index));
    }
    std::reverse(swipes.begin(), swipes.end());
    return swipes;
}

}  // namespace

std::optional<std::vector<Direction>> FindShortestSolution(const BoardModel& board) {
    return FindShortestSolution(board, UINT32_MAX).swipes;
}

BoundedSolution FindShortestSolution(const BoardModel& board, std::uint32_t maxStates) {
    return FindShortestSolution(board, StartState(board), maxStates);
}

BoundedSolution FindShortestSolution(const BoardModel& board, const ModelState& from,
                                     std::uint32_t maxStates) {
    if (!CanBeWon(board)) return {};
    VisitedStates visited;
    visited.Add(from, VisitedStates::kNoParent, Direction::none);
    // The list of visited states in the order they were reached is the breadth-first queue.
    for (std::uint32_t next = 0; next < visited.size(); ++next) {
        // The starting state counts too, so a limit of 1 gives up before any swipe is tried.
        if (visited.size() >= maxStates) return {std::nullopt, true};
        const ModelState state = visited.state(next);
        for (Direction swipe : kMoves) {
            const SlideResult slide = Slide(board, state, swipe);
            if (slide.end == SlideEnd::won) return {SwipesTo(visited, next, swipe), false};
            if (slide.end == SlideEnd::rests) visited.Add(slide.state, next, swipe);
        }
    }
    return {};
}

}  // namespace glissade
