#pragma once

#include <istream>
#include <optional>
#include <vector>

namespace glissade::testing {

// One line of the difficulty plan in a levels file's comments:
// "# curve: levels 5-8 need 4-9 swipes", optionally followed by ", searching 500+ states":
// the fewest states the solver's search must reach before it finds the win.
struct PlannedRange {
    int firstLevel;
    int lastLevel;
    int fewestSwipes;
    int mostSwipes;
    int fewestStates = 0;
};

// The plan's lines in file order; other lines are skipped.
std::vector<PlannedRange> ReadPlannedCurve(std::istream& text);

// The range that plans the level (numbered from 1), if any does.
std::optional<PlannedRange> RangeOfLevel(const std::vector<PlannedRange>& curve, int level);

}  // namespace glissade::testing
