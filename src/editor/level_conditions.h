#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "play/solver/difficulty.h"

namespace glissade {

// What a level needs before it can be finished, as far as its blocks show.
struct LevelNeeds {
    bool hasCube = false;
    bool hasGoal = false;
    int coins = 0;

    bool met() const;
};

// The solver's answer for a board: the fewest swipes that win it, or nothing; undecided when
// the board has too many ways to try within the search's limit.
struct LevelVerdict {
    std::optional<int> swipes;
    bool undecided = false;
    // How hard the search was, for a board that can be won and whose states all fit in the
    // search's limit: tells a hard level from a long one.
    std::optional<Difficulty> difficulty;
};

// States the verdict's search may visit: tens of megabytes and a fifth of a second at most,
// and three times what the hardest boards of 3000 random full ones needed.
inline constexpr std::uint32_t kVerdictStateLimit = 500'000;

// Reads the needs off a level code; the board rules of the decoder apply.
LevelNeeds NeedsOfLevel(std::string_view code);
// Runs the solver on a level code, within the state limit.
LevelVerdict VerdictOfLevel(std::string_view code);

// The conditions window's text; without a verdict the solver is still at work.
std::string ConditionsText(const LevelNeeds& needs, const std::optional<LevelVerdict>& verdict);

}  // namespace glissade
