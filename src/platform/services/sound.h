#pragma once

#include <string_view>

namespace engine {

// Plays short sound effects by name at the gain the caller gives (0 is silent); names it does
// not know are ignored.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(std::string_view effect, float gain) = 0;
};

// The running game's sound player; a silent one until the platform installs its own.
SoundPlayer& Sound();
// Installs a player (null restores the silent one). The caller keeps it alive.
void SetSoundPlayer(SoundPlayer* player);

}  // namespace engine
