#pragma once

namespace engine::sprites {

// The sprites the platform's own widgets are drawn with (Image::sprite). Every sprite is
// drawn in the image's colour; "" and any unknown name draw as a plain panel.
inline constexpr const char* kPanel = "panel";        // rounded panel, soft shadow
inline constexpr const char* kRoundButton = "round";  // a disc
inline constexpr const char* kPill = "pill";          // fully rounded ends

}  // namespace engine::sprites
