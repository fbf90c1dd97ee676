/*
 * Plays at most one trail of the list: starting one first stops the rest, and a missing choice or
 * an index outside the list leaves them silent.
 */
#include "cosmetics/trail_preview.h"

#include "platform/core/host.h"

namespace glissade {

void TrailPreview::Start() {
    StopAll();
    if (!engine::Prefs().HasKey("Trail")) return;
    _index = engine::Prefs().GetInt("Trail", 0);
    Activate(_index);
}

void TrailPreview::StopAll() {
    for (engine::ParticleEffect* trail : trailList)
        trail->Stop();
}

void TrailPreview::Activate(int index) {
    StopAll();
    if (index < 0 || index >= static_cast<int>(trailList.size())) return;
    trailList[index]->Play();
}

}  // namespace glissade
