#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "common/direction.h"
#include "play/solver/model_state.h"

namespace glissade {

// The states a search has reached, each with the swipe that first reached it. Coins and
// closed passes only ever grow, and most swipes change neither, so states are grouped by
// that progress: a swipe that keeps it costs one bit test, and only a new coin or a closed
// pass looks the progress up in a table, which stays small.
class VisitedStates {
public:
    static constexpr std::uint32_t kNoParent = UINT32_MAX;

    // Adds the state unless it is known; true when it was new.
    bool Add(const ModelState& state, std::uint32_t parent, Direction swipe);

    ModelState state(std::uint32_t index) const;
    std::uint32_t parent(std::uint32_t index) const { return parents_[index]; }
    Direction swipe(std::uint32_t index) const { return swipes_[index]; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(parents_.size()); }

private:
    struct Progress {
        std::uint8_t coinsTaken;
        ClosedPasses closedPasses;
        bool operator==(const Progress& other) const {
            return coinsTaken == other.coinsTaken && closedPasses == other.closedPasses;
        }
    };

    std::uint32_t ProgressIndex(const Progress& progress, std::uint32_t parent);
    static constexpr std::uint32_t kFree = UINT32_MAX;

    std::uint32_t& FindProgress(const Progress& progress);
    void GrowProgressTable();

    // By progress: what it is and the cells reached with it.
    std::vector<Progress> progress_;
    std::vector<std::bitset<kSlotCount>> cellsReached_;
    // Indices into progress_, kFree where free; its size is a power of two.
    std::vector<std::uint32_t> progressTable_ = std::vector<std::uint32_t>(64, kFree);

    // By state, in the order reached.
    std::vector<std::uint8_t> cells_;
    std::vector<std::uint32_t> progressOf_;
    std::vector<std::uint32_t> parents_;
    std::vector<Direction> swipes_;
};

}  // namespace glissade
