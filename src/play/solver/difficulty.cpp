/*
 * Measures a board by building the whole graph of states in which the cube can rest. A
 * breadth-first search from the start adds states and edges and notes which states win with one
 * swipe. A backward walk from those then finds the states that can still win, and the rest are
 * counted as dead ends.
 */
#include "play/solver/difficulty.h"

#include <array>
#include <bitset>
#include <deque>
#include <unordered_map>
#include <vector>

#include "play/solver/slide.h"

namespace glissade {

namespace {

struct StateHash {
    std::size_t operator()(const ModelState& s) const {
        std::uint64_t h = static_cast<std::uint64_t>(s.cell) * 0x9e3779b97f4a7c15ull ^ s.coinsTaken;
        for (int word = 0; word < ClosedPasses::kWords; ++word) {
            h = (h ^ s.closedPasses.word(word)) * 0xbf58476d1ce4e5b9ull;
        }
        // Multiplying carries differences only towards the high bits, so these are folded back
        // into the low ones.
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
};

constexpr std::uint32_t kNoState = UINT32_MAX;

// The graph of resting states: who follows whom, and which states win with one swipe.
struct StateGraph {
    std::vector<ModelState> states;
    std::vector<std::array<std::uint32_t, 4>> next;
    std::vector<bool> wins;
    std::unordered_map<ModelState, std::uint32_t, StateHash> index;

    // Returns the number of a state, new or known. The three lists grow together, so that one
    // number indexes them all.
    std::uint32_t Add(const ModelState& state) {
        const auto [at, added] =
            index.try_emplace(state, static_cast<std::uint32_t>(states.size()));
        if (added) {
            states.push_back(state);
            next.push_back({kNoState, kNoState, kNoState, kNoState});
            wins.push_back(false);
        }
        return at->second;
    }
};

// Marks the states from which a win can still be reached, walking the edges backwards.
std::vector<bool> CanStillWin(const StateGraph& graph) {
    const auto count = graph.states.size();
    std::vector<std::vector<std::uint32_t>> before(count);
    for (std::uint32_t from = 0; from < count; ++from) {
        for (std::uint32_t to : graph.next[from]) {
            if (to != kNoState) before[to].push_back(from);
        }
    }
    // States that win with one swipe are the seeds; the mark then spreads to whatever leads to
    // them.
    std::vector<bool> canWin(graph.wins);
    std::deque<std::uint32_t> queue;
    for (std::uint32_t s = 0; s < count; ++s) {
        if (canWin[s]) queue.push_back(s);
    }
    for (; !queue.empty(); queue.pop_front()) {
        for (std::uint32_t from : before[queue.front()]) {
            // Skipping marked states queues each one at most once, so cycles in the graph cannot
            // keep the walk going.
            if (canWin[from]) continue;
            canWin[from] = true;
            queue.push_back(from);
        }
    }
    return canWin;
}

}  // namespace

Difficulty MeasureDifficulty(const BoardModel& board, std::uint32_t maxStates) {
    Difficulty difficulty;
    // Without a cube or a goal all figures stay at their defaults and undecided stays false. A
    // board with too few coins is still explored, and all its states count as dead ends.
    if (board.cubeStart() == BoardModel::kNone || board.goal() == BoardModel::kNone) {
        return difficulty;
    }
    StateGraph graph;
    graph.Add(StartState(board));
    std::vector<int> depth{0};
    // States are numbered in the order reached, so the numbers are the breadth-first queue.
    for (std::uint32_t from = 0; from < graph.states.size(); ++from) {
        // Checked before a state is expanded, so the graph can pass the limit by up to four
        // states: with a limit of 100 it may reach 104 before the next turn gives up.
        if (graph.states.size() > maxStates) return {.undecided = true};
        for (int move = 0; move < 4; ++move) {
            const SlideResult slide = Slide(board, graph.states[from], kMoves[move]);
            // States come in order of depth, so the first win found is a shortest one. The search
            // goes on because dead ends can only be told from the full graph.
            if (slide.end == SlideEnd::won && !difficulty.shortest) {
                difficulty.shortest = depth[from] + 1;
                difficulty.statesSearched = static_cast<std::uint32_t>(graph.states.size());
            }
            graph.wins[from] = graph.wins[from] || slide.end == SlideEnd::won;
            // A win, a fall or an endless slide ends the play, and a blocked swipe changes
            // nothing, so none of them gets an edge.
            if (slide.end != SlideEnd::rests) continue;
            const std::uint32_t to = graph.Add(slide.state);
            graph.next[from][move] = to;
            // Holds only for a state just added: with three states known, a new one gets number 3,
            // which is also the size of depth.
            if (to == depth.size()) depth.push_back(depth[from] + 1);
        }
    }
    const std::vector<bool> canWin = CanStillWin(graph);
    std::bitset<kSlotCount> deadEndCells;
    for (std::uint32_t s = 0; s < graph.states.size(); ++s) {
        if (canWin[s]) continue;
        ++difficulty.deadEndStates;
        // States that differ only in coins or passes share a cell, which the set counts once.
        deadEndCells.set(graph.states[s].cell);
    }
    difficulty.reachableStates = static_cast<std::uint32_t>(graph.states.size());
    difficulty.deadEndCells = static_cast<int>(deadEndCells.count());
    return difficulty;
}

}  // namespace glissade
