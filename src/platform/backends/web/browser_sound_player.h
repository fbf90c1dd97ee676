#pragma once

#include <string>
#include <vector>

#include "platform/services/sound.h"

namespace engine {

// Plays the synthesised effects through the page's Web Audio context, overlapping freely. Each
// effect is muted or scaled by the player's settings at the moment it starts. Browsers start
// sound only after the player's first touch or key; effects before that are silent.
class BrowserSoundPlayer final : public SoundPlayer {
public:
    BrowserSoundPlayer();
    void Play(std::string_view effect) override;
};

}  // namespace engine
