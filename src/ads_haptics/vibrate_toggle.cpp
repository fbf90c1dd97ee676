#include "ads_haptics/vibrate_toggle.h"

#include "platform/core/game_object.h"
#include "play/swipe_events.h"

namespace glissade {

void VibrateToggle::Start() {
    image = GetComponent<engine::Image>();
    SetToggle(SwipeEvents::vibration);
}

// Another toggle may have flipped the setting.
void VibrateToggle::Update() {
    ShowState(SwipeEvents::vibration);
}

void VibrateToggle::ShowState(bool state) {
    if (image) image->sprite = state ? on : off;
}

void VibrateToggle::SetToggle(bool state) {
    ShowState(state);
    SwipeEvents::SetVibration(state);
}

void VibrateToggle::Toggle() {
    SetToggle(!SwipeEvents::vibration);
}

}  // namespace glissade
