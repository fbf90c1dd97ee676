#pragma once

namespace engine {
class SceneManager;
}

namespace glissade {

// Scene 3, "RandomUserLevel": a level made by another player, decoded from "RandomSeed",
// with the usual level surroundings, the session's counters, the skip button that shows
// after a while on the level, and a victory panel that continues to the next random level.
void BuildRandomUserLevelScene();
void RegisterRandomUserLevelScene(engine::SceneManager& scenes);

}  // namespace glissade
