#pragma once

namespace engine {
class PreferenceStore;
}

namespace glissade {

// The gain an effect plays at, by the pause menu's rules: sound is on unless "Sound" is stored
// as anything but 1, and then plays at "Volume" (0.5 when absent) limited to 0..1.
float EffectGain(const engine::PreferenceStore& prefs);

}  // namespace glissade
