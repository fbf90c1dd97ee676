/*
 * Compares the stored level with the last scene index and retires the button once progress lies
 * beyond it.
 */
#include "menus/check_available_levels.h"

#include "common/pref_keys.h"
#include "platform/core/log.h"
#include "platform/host/host.h"

namespace glissade {

void CheckAvailableLevels::Start() {
    // With a list end of 12, a stored 11 returns early and a stored 12 goes on.
    const int lastLevel = engine::Scenes().listEnd() - 1;
    if (lastLevel >= engine::Prefs().GetInt(prefkeys::kLevel, 0)) return;
    engine::DebugLog("no more tutorial levels available for now");
    if (buttonText) {
        buttonText->text = "more coming soon";
        buttonText->fontSize = newTextSize;
    }
    if (buttonScriptToDisable) buttonScriptToDisable->setEnabled(false);
}

}  // namespace glissade
