/*
 * Keeps a button's sprite in step with the shared vibration setting, which it reads again each
 * frame and changes through SetVibrationSetting.
 */
#include "ads_haptics/vibrate_toggle.h"

#include "ads_haptics/vibration_setting.h"
#include "platform/core/game_object.h"

namespace glissade {

void VibrateToggle::Start() {
    image = GetComponent<engine::Image>();
    SetToggle(vibrationOn);
}

// Another toggle may have flipped the setting.
void VibrateToggle::Update() {
    ShowState(vibrationOn);
}

void VibrateToggle::ShowState(bool state) {
    // Without an Image the state is still stored, just not shown.
    if (image) image->sprite = state ? on : off;
}

void VibrateToggle::SetToggle(bool state) {
    ShowState(state);
    SetVibrationSetting(state);
}

void VibrateToggle::Toggle() {
    SetToggle(!vibrationOn);
}

}  // namespace glissade
