#pragma once

#include <string>
#include <vector>

namespace glissade::cards {

struct SampleLevel {
    std::string code;
    // The moves of one way through it, in the recorded-solution form.
    std::string solution;
};

// A handful of small levels (cube, goal, five coins, walls) for a fresh play list.
const std::vector<SampleLevel>& SampleLevels();

}  // namespace glissade::cards
