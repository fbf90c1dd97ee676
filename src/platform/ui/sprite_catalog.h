#pragma once

#include <span>
#include <string_view>

namespace engine {

// The sprites a renderer can draw, in the order of the UI shader's sprite numbers. The game
// installs its list once at start; until then only the widget sprites are known. The list
// is not copied: it must live for the rest of the run.
void SetSpriteOrder(std::span<const std::string_view> names);
// The shader's number of a sprite; 0 (a plain panel) for an unknown one.
int SpriteNumber(std::string_view sprite);

}  // namespace engine
