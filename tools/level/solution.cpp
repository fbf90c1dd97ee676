/*
 * Converts between a recorded solution's text and its list of swipes. Each swipe takes two
 * characters, a letter and a comma, so "r,u,l," is three swipes.
 */
#include "solution.h"

#include <optional>

#include "editor/record_movement.h"

namespace glissade {

namespace {

constexpr std::size_t kTokenLength = 2;

std::optional<Direction> DirectionOfToken(std::string_view token) {
    // The length is tested first, so token[1] is read only when it exists.
    if (token.size() != kTokenLength || token[1] != ',') return std::nullopt;
    return DirectionOfLetter(token[0]);
}

}  // namespace

std::variant<std::vector<Direction>, std::string> ParseSolution(std::string_view moves) {
    std::vector<Direction> swipes;
    for (std::size_t at = 0; at < moves.size(); at += kTokenLength) {
        // At the end substr may return one character: "r,u" gives "r," and then "u", which is
        // refused as move 2. Empty text has no tokens and gives an empty list, not a problem.
        const std::string_view token = moves.substr(at, kTokenLength);
        const std::optional<Direction> direction = DirectionOfToken(token);
        if (!direction) {
            return "move " + std::to_string(swipes.size() + 1) + " is '" + std::string(token) +
                   "', not one of u, d, l, r followed by a comma";
        }
        swipes.push_back(*direction);
    }
    return swipes;
}

std::string SolutionText(const std::vector<Direction>& swipes) {
    std::string text;
    for (Direction swipe : swipes) {
        text += SwipeToken(swipe);
    }
    return text;
}

}  // namespace glissade
