#include "app/game_scenes.h"

#include "platform/core/scene_manager.h"
#include "platform/prefs/preference_store.h"
#include "scenes/play_scene.h"

namespace glissade {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(0, "Level", BuildPlayScene);
    scenes.Register(2, "TestPlay", BuildPlayScene);
}

void StoreSampleLevelIfNone(engine::PreferenceStore& prefs) {
    if (!prefs.HasKey("Seed")) prefs.SetString("Seed", GLISSADE_SAMPLE_LEVEL);
}

}  // namespace glissade
