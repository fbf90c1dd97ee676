/*
 * Plays the trail whose number is stored in the preferences when the scene starts, and switches to
 * another on request.
 */
#include "play/trail_preview.h"

#include "common/pref_keys.h"
#include "platform/host/host.h"

namespace glissade {

void TrailPreview::Start() {
    StopAll();
    if (!engine::Prefs().HasKey(prefkeys::kTrail)) return;
    _index = engine::Prefs().GetInt(prefkeys::kTrail, 0);
    Activate(_index);
}

void TrailPreview::StopAll() {
    for (engine::ParticleEffect* trail : trailList)
        trail->Stop();
}

void TrailPreview::Activate(int index) {
    StopAll();
    // Checked after the stop, so a bad stored number also silences the previous trail.
    if (index < 0 || index >= static_cast<int>(trailList.size())) return;
    trailList[index]->Play();
}

}  // namespace glissade
