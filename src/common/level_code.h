#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glissade {

// A level code: 408 decimal digits; characters 0..203 are the block kinds of slots 0..203,
// characters 204..407 their rotations.
inline constexpr int kSlotCount = 204;
inline constexpr int kLevelCodeLength = 2 * kSlotCount;

inline bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Says which character of a code is not a digit.
std::string NotADigit(int position, char c);

// Why the decoder would stop on this code, in the words a player or a tool user reads;
// nothing when the code decodes fully.
std::optional<std::string> FindLevelCodeProblem(std::string_view code);

}  // namespace glissade
