#pragma once

namespace glissade {

// The game's scene list by build index; every built-in level has its own index from
// kFirstBuiltInLevel on, in the order they are played. The random user level's index lives
// with the shared levels.
inline constexpr int kMainMenuScene = 0;
inline constexpr int kLevelEditorScene = 1;
inline constexpr int kTestPlayScene = 2;
inline constexpr int kFirstBuiltInLevel = 4;

}  // namespace glissade
