/*
 * Turns a press of the paste key into either a scene change, with the level code put in the
 * preference store first, or a refusal handed to onRefused.
 */
#include "menus/paste_level_key.h"

#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "common/share_link.h"
#include "platform/host/host.h"
#include "platform/services/clipboard.h"

namespace glissade {

void PasteLevelKey::Update() {
    if (!engine::Input().GetKeyDown(engine::Key::paste)) return;
    const ShareLink link = ReadLevelText(engine::DeviceClipboard().PastedText());
    if (link.levelCode) {
        engine::Prefs().SetString(prefkeys::kRandomSeed, *link.levelCode);
        engine::Scenes().Load(kRandomUserLevelScene);
        return;
    }
    // A problem named by the reader goes before the general message.
    if (onRefused) {
        onRefused(link.problem.empty() ? "The clipboard holds no level code or link"
                                       : link.problem);
    }
}

}  // namespace glissade
