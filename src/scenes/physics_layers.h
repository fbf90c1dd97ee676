#pragma once

namespace glissade {

// Solid things the cube's look-ahead must see.
inline constexpr int kSolidLayer = 0;
// Trigger volumes and pointer targets the look-ahead must not see.
inline constexpr int kTriggerLayer = 2;

}  // namespace glissade
