#pragma once

#include <string>
#include <vector>

#include "platform/services/sound.h"

namespace engine {

// Plays the effects through the page's Web Audio context, overlapping freely. Browsers start
// sound only after the player's first touch or key; effects before that are silent.
class BrowserSoundPlayer final : public SoundPlayer {
public:
    // The effects by name, as samples (mono, -1..1, kSoundSampleRate per second).
    explicit BrowserSoundPlayer(
        const std::vector<std::pair<std::string, std::vector<float>>>& effects);
    void Play(std::string_view effect, float gain) override;
};

}  // namespace engine
