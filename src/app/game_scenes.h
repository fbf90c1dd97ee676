#pragma once

namespace engine {
class PreferenceStore;
class SceneManager;
}  // namespace engine

namespace glissade {

// The scenes the game has so far, by build index. Until the main menu and the editor exist,
// scene 0 and scene 2 both play the stored level code.
void RegisterGameScenes(engine::SceneManager& scenes);

// Stores the built-in sample level as the level to play when no level has been stored yet,
// so a fresh install shows a board.
void StoreSampleLevelIfNone(engine::PreferenceStore& prefs);

}  // namespace glissade
