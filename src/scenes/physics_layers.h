#pragma once

namespace glissade {

// Solid things the cube's look-ahead must see.
inline constexpr int kSolidLayer = 0;
// Trigger volumes and pointer targets the look-ahead must not see.
inline constexpr int kTriggerLayer = 2;
// The editor's pointer targets of the slots, the only layer its pointer ray tests.
inline constexpr int kSlotTargetLayer = 3;

}  // namespace glissade
