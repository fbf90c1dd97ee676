#pragma once

#include <string>
#include <vector>

namespace glissade::cards {

struct SampleLevel {
    std::string code;
    // The moves of one way through it, in the recorded-solution form.
    std::string solution;
};

// The levels of a fresh play list, easiest first, every block kind among them.
const std::vector<SampleLevel>& SampleLevels();

}  // namespace glissade::cards
