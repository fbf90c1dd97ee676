#pragma once

namespace engine {
class SceneManager;
}  // namespace engine

namespace glissade {

// Registers every scene of the game by build index: the main menu, the built-in levels, and
// the editor, test play and user-level scenes that exist so far.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace glissade
