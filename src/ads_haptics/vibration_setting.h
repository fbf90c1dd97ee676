#pragma once

#include "platform/core/run_static.h"

namespace glissade {

// Whether the game may vibrate: the player's setting, kept under "vibrate". The swipe detector
// reads it in at start (as SwipeEvents::vibration); the vibrate toggle shows and changes it.
inline engine::RunStatic<bool> vibrationOn{true};

// Reads the stored setting (on when none is stored).
void LoadVibrationSetting();
// Sets it and stores it.
void SetVibrationSetting(bool state);

}  // namespace glissade
