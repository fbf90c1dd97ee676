/*
 * Splits each state into a progress group and a cell bit. Add finds the group, tests the cell in
 * that group's bitset and, for a new state, appends one entry to each of four parallel vectors, so
 * a state's index is its place in the order reached. The hash table holds indices into progress_,
 * not entries, so it stays valid when progress_ reallocates.
 */
#include "play/solver/visited_states.h"

namespace glissade {

namespace {

// Spreads every input bit over the low bits that pick the table slot.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

bool VisitedStates::Add(const ModelState& state, std::uint32_t parent, Direction swipe) {
    const std::uint32_t progress = ProgressIndex({state.coinsTaken, state.closedPasses}, parent);
    // Taken only after ProgressIndex, which may append to cellsReached_ and move the bitsets.
    std::bitset<kSlotCount>& reached = cellsReached_[progress];
    if (reached.test(state.cell)) return false;
    reached.set(state.cell);
    cells_.push_back(static_cast<std::uint8_t>(state.cell));
    progressOf_.push_back(progress);
    parents_.push_back(parent);
    swipes_.push_back(swipe);
    return true;
}

ModelState VisitedStates::state(std::uint32_t index) const {
    const Progress& progress = progress_[progressOf_[index]];
    return {cells_[index], progress.coinsTaken, progress.closedPasses};
}

std::uint32_t VisitedStates::ProgressIndex(const Progress& progress, std::uint32_t parent) {
    // The parent must already be stored, since its group is read by index; equal progress skips
    // the hashing.
    if (parent != kNoParent && progress_[progressOf_[parent]] == progress) {
        return progressOf_[parent];
    }
    std::uint32_t& slot = FindProgress(progress);
    if (slot != kFree) return slot;
    slot = static_cast<std::uint32_t>(progress_.size());
    progress_.push_back(progress);
    cellsReached_.emplace_back();
    // Half full at most keeps the probe runs short.
    if (progress_.size() * 2 > progressTable_.size()) GrowProgressTable();
    // Read from progress_ because growing refills the table that slot refers into. The 33rd entry
    // in 64 slots gives 66 > 64, so the table grows to 128.
    return static_cast<std::uint32_t>(progress_.size() - 1);
}

std::uint32_t& VisitedStates::FindProgress(const Progress& progress) {
    std::uint64_t hash = Mix(progress.coinsTaken);
    for (int word = 0; word < ClosedPasses::kWords; ++word) {
        hash = Mix(hash ^ progress.closedPasses.word(word));
    }
    const std::size_t mask = progressTable_.size() - 1;
    // Ends because the table keeps free slots; the mask wraps the probe at the end and needs a
    // power-of-two size.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        std::uint32_t& slot = progressTable_[at];
        if (slot == kFree || progress_[slot] == progress) return slot;
    }
}

void VisitedStates::GrowProgressTable() {
    progressTable_.assign(progressTable_.size() * 2, kFree);
    for (std::uint32_t index = 0; index < progress_.size(); ++index) {
        // The entries are distinct, so each lookup in the cleared table ends at a free slot.
        FindProgress(progress_[index]) = index;
    }
}

}  // namespace glissade
