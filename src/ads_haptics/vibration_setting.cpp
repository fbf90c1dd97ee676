/*
 * Moves the vibration setting between the preference store and vibrationOn.
 */
#include "ads_haptics/vibration_setting.h"

#include "common/pref_keys.h"
#include "platform/prefs/preference_store.h"

namespace glissade {

void LoadVibrationSetting() {
    const engine::PreferenceStore& prefs = engine::Prefs();
    // A stored number other than 1 reads as off; loading also writes the result back.
    SetVibrationSetting(!prefs.HasKey(prefkeys::kVibrate) ||
                        prefs.GetInt(prefkeys::kVibrate, 1) == 1);
}

void SetVibrationSetting(bool state) {
    vibrationOn = state;
    engine::Prefs().SetInt(prefkeys::kVibrate, state ? 1 : 0);
}

}  // namespace glissade
