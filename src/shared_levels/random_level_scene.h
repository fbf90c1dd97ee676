#pragma once

namespace glissade {

// The scene that plays a level made by another player; it decodes "RandomSeed".
inline constexpr int kRandomUserLevelScene = 3;

}  // namespace glissade
