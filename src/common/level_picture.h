#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glissade {

// The level code of a board drawn in the level tool's letters, one string per row from the
// top: . empty, P cube, G goal, o coin, # wall, S stopper, = one-time pass, < ^ > v direction
// changes and L U R D one-direction passes facing left, up, right and down. Rows and columns
// the picture leaves out are empty. Nothing when the picture is larger than the board or uses
// another letter.
std::optional<std::string> LevelCodeFromPicture(const std::vector<std::string_view>& rows);

}  // namespace glissade
