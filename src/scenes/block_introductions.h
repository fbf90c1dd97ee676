#pragma once

#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace glissade {

// What a block kind does, in one line, for the first built-in level that shows it; empty for
// the kinds the first level already teaches (the cube, the goal, the coins, the walls).
std::string_view IntroductionOf(int blockKind);

// The lines of the block kinds that appear in the level code and are not in seen, where a
// kind's digit marks it as seen; seen gains them. One line per kind, in kind order.
std::string IntroduceNewKinds(std::string_view levelCode, std::string& seen);

// The level's introduction, in the strip between the board and the bottom buttons.
void AddBlockIntroduction(engine::GameObject& levelCanvas, const std::string& lines);

}  // namespace glissade
