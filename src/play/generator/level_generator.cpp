/*
 * Runs the stepwise search to its end in one blocking call, and measures a level's idle blocks by
 * regrading it with each one gone.
 */
#include "play/generator/level_generator.h"

#include <vector>

#include "play/generator/board_blocks.h"
#include "play/generator/level_generation.h"

namespace glissade {

std::optional<GeneratedLevel> GenerateLevel(std::uint64_t seed, Tier tier) {
    LevelGeneration generation(seed, tier);
    while (!generation.Advance()) {
    }
    return generation.result();
}

int IdleBlockPercent(std::string_view code) {
    const std::optional<LevelGrade> grade = GradeLevel(code);
    if (!grade) return 0;
    const LevelBoard draft = *BoardOfLevelCode(code);
    const std::vector<int> removable = RemovableSlots(draft);
    if (removable.empty()) return 0;
    int idle = 0;
    for (int slot : removable) {
        // Starts from the full board each time, so two blocks that can stand in for each other
        // both count as idle.
        LevelBoard without = draft;
        without[slot] = {};
        const std::optional<LevelGrade> other = GradeLevel(without.LevelCode());
        if (other && other->SamePlay(*grade)) ++idle;
    }
    // Rounds down: 1 idle block of 3 gives 33.
    return idle * 100 / static_cast<int>(removable.size());
}

}  // namespace glissade
