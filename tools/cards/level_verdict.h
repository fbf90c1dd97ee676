#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "card_service/card_store.h"

namespace glissade::cards {

// What a moderator needs to know of an uploaded card before promoting it.
struct LevelVerdict {
    // Why the title is not a level code; nothing when it is one.
    std::optional<std::string> codeProblem;
    bool hasScreenshot = false;
    // The description, played as a recorded solution by the game's own behaviours, wins.
    bool descriptionWins = false;
    // Why the description is not a recorded solution; nothing when it is one.
    std::optional<std::string> descriptionProblem;
    // Swipes of a shortest win; nothing when there is none or the search gave up.
    std::optional<std::size_t> shortest;
    // The search reached its state limit before it could tell.
    bool undecided = false;

    bool Winnable() const { return !codeProblem && (descriptionWins || shortest); }
};

LevelVerdict JudgeCard(CardStore& store, const StoredCard& card);

// "12 swipes", "none: the level cannot be won", ...
std::string ShortestText(const LevelVerdict& verdict);

}  // namespace glissade::cards
