/*
 * Reads the difficulty plan out of a levels file's comments and looks up the range for one level.
 * Ranges keep their file order, and the lookup returns the first that contains the level, both
 * ends included.
 */
#include "levels/planned_curve.h"

#include <regex>
#include <string>

namespace glissade::testing {

std::vector<PlannedRange> ReadPlannedCurve(std::istream& text) {
    static const std::regex kPlanLine(
        R"(^#\s*curve: levels (\d+)-(\d+) need (\d+)-(\d+) swipes(, searching (\d+)\+ states)?)");
    std::vector<PlannedRange> curve;
    std::string line;
    std::smatch match;
    while (std::getline(text, line)) {
        if (!std::regex_search(line, match, kPlanLine)) continue;
        // Group 5 is the whole optional clause and group 6 its number: "levels 5-8 need 4-9
        // swipes, searching 500+ states" gives {5, 8, 4, 9, 500}.
        curve.push_back({std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]),
                         std::stoi(match[4]), match[6].matched ? std::stoi(match[6]) : 0});
    }
    return curve;
}

std::optional<PlannedRange> RangeOfLevel(const std::vector<PlannedRange>& curve, int level) {
    for (const PlannedRange& range : curve) {
        if (range.firstLevel <= level && level <= range.lastLevel) return range;
    }
    return std::nullopt;
}

}  // namespace glissade::testing
