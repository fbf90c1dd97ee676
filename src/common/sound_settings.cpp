/*
 * Works out the effect gain from the stored sound settings.
 */
#include "common/sound_settings.h"

#include <algorithm>
#include <cmath>

#include "common/pref_keys.h"
#include "platform/prefs/preference_store.h"

namespace glissade {

float EffectGain(const engine::PreferenceStore& prefs) {
    if (prefs.GetInt(prefkeys::kSound, prefkeys::kDefaultSound) != 1) return 0.0f;
    const float volume = prefs.GetFloat(prefkeys::kVolume, prefkeys::kDefaultVolume);
    // Clamp would let a NaN through, so any non-finite volume becomes silence first.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

}  // namespace glissade
