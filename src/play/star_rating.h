#pragma once

#include <string>

#include "common/pref_keys.h"

namespace glissade {

inline constexpr int kMostStars = 3;

// Three stars for a win in the level's par (its shortest solution), two within two swipes
// more, one for any other win.
inline int StarsForSwipes(int swipes, int par) {
    if (swipes <= par) return kMostStars;
    return swipes <= par + 2 ? 2 : 1;
}

// Where the best rating of built-in level `number` (from 1) is kept.
inline std::string StarsKey(int number) {
    return std::string(prefkeys::kStarsPrefix) + std::to_string(number);
}

// Filled stars, then hollow ones, three in all: "★★☆".
inline std::string StarsText(int stars) {
    std::string text;
    for (int star = 1; star <= kMostStars; ++star)
        text += star <= stars ? "\u2605" : "\u2606";
    return text;
}

}  // namespace glissade
