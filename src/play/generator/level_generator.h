#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "play/generator/level_grade.h"
#include "play/generator/tier.h"

namespace glissade {

struct GeneratedLevel {
    std::string code;
    LevelGrade grade;
};

// The level of a seed and tier: the same on every machine and build. Nothing in the rare case
// that no board of the tier was found within the generator's fixed budget of tries.
std::optional<GeneratedLevel> GenerateLevel(std::uint64_t seed, Tier tier);

// Percent of a level's walls and special blocks whose removal leaves its par and its count of
// reachable states as they are.
int IdleBlockPercent(std::string_view code);

}  // namespace glissade
