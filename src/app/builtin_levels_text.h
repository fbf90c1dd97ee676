#pragma once

#include <string_view>

namespace glissade {

// The text of assets/levels/builtin.txt as it was when the game was built.
std::string_view BuiltinLevelsText();

}  // namespace glissade
