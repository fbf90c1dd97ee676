#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "play/solver/difficulty.h"

namespace glissade {

// The states a grading may explore before the level counts as too big to grade in time: a few
// milliseconds, so that one step of the sliced search fits in a frame. The levels the tiers
// ask for have far fewer.
inline constexpr std::uint32_t kGradeStateLimit = 20000;

// A level's figures as the generator weighs them.
struct LevelGrade {
    int par = 0;
    std::uint32_t reachableStates = 0;
    std::uint32_t deadEndStates = 0;
    std::uint32_t statesSearched = 0;

    int DeadEndPercent() const {
        return reachableStates == 0
                   ? 0
                   : static_cast<int>(std::uint64_t{deadEndStates} * 100 / reachableStates);
    }
    // Whether a block's removal leaves the level as it was.
    bool SamePlay(const LevelGrade& other) const {
        return par == other.par && reachableStates == other.reachableStates;
    }
};

// Nothing when the level cannot be won or has more states than the limit. The states the
// grading explored are added to spent, when given: the generator's measure of its work.
std::optional<LevelGrade> GradeLevel(std::string_view code,
                                     std::uint32_t maxStates = kGradeStateLimit,
                                     std::uint64_t* spent = nullptr);

}  // namespace glissade
