/*
 * Reads the stored progress at start and loads scenes for the menu's buttons.
 */
#include "menus/menu_play.h"

#include "common/pref_keys.h"
#include "platform/host/host.h"
#include "play/replayed_levels.h"

namespace glissade {

void MenuPlay::Start() {
    engine::PreferenceStore& prefs = engine::Prefs();
    // The free palette is owned from the first start on.
    prefs.SetInt(prefkeys::kStandardPalette, 1);
    // Written only when missing, so existing progress survives.
    if (!prefs.HasKey(prefkeys::kLevel)) prefs.SetInt(prefkeys::kLevel, kFirstBuiltInLevel);
    currentLevel = prefs.GetInt(prefkeys::kLevel, kFirstBuiltInLevel);
}

void MenuPlay::ClickedPlay() {
    // Clears what a replay started from the level grid may have left set.
    ReplayedLevels::active = false;
    engine::Scenes().Load(manualStartingLevel ? startingLevel : currentLevel.get());
}

void MenuPlay::EditorPressed() {
    engine::Scenes().Load(kLevelEditorScene);
}

void MenuPlay::ResetProgress() {
    engine::PreferenceStore& prefs = engine::Prefs();
    // Removes the star ratings and sound settings along with the level.
    prefs.DeleteAll();
    currentLevel = kFirstBuiltInLevel;
    prefs.SetInt(prefkeys::kLevel, kFirstBuiltInLevel);
    // Loading the scene again rebuilds the menu from the cleared store.
    engine::Scenes().Load(engine::Scenes().activeIndex());
}

}  // namespace glissade
