#pragma once

#include <optional>

#include "play/generator/board_blocks.h"
#include "play/generator/seeded_random.h"
#include "play/generator/tier.h"

namespace glissade {

// How much work the generator spends on a level of the tier, in climb steps.
int ClimbStepsOf(Tier tier);

// A walked board with clutter and special blocks for the climb to work with; nothing when the
// walk was boxed in.
std::optional<LevelBoard> StartingBoard(Tier tier, SeededRandom& random);

// One small change: a block moved, a wall added or taken away, a facing turned, a wall swapped
// for a special block or back.
void Mutate(LevelBoard& draft, Tier tier, SeededRandom& random);

}  // namespace glissade
