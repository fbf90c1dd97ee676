#include "menus/menu_play.h"

#include "platform/core/host.h"

namespace glissade {

void MenuPlay::Start() {
    engine::PreferenceStore& prefs = engine::Prefs();
    // The free palette is owned from the first start on.
    prefs.SetInt("Standard", 1);
    if (!prefs.HasKey("Level")) prefs.SetInt("Level", kFirstBuiltInLevel);
    currentLevel = prefs.GetInt("Level", kFirstBuiltInLevel);
}

void MenuPlay::ClickedPlay() {
    engine::Scenes().Load(manualStartingLevel ? startingLevel : currentLevel.get());
}

void MenuPlay::EditorPressed() {
    engine::Scenes().Load(kLevelEditorScene);
}

void MenuPlay::ResetProgress() {
    engine::PreferenceStore& prefs = engine::Prefs();
    prefs.DeleteAll();
    currentLevel = kFirstBuiltInLevel;
    prefs.SetInt("Level", kFirstBuiltInLevel);
    engine::Scenes().Load(engine::Scenes().activeIndex());
}

}  // namespace glissade
