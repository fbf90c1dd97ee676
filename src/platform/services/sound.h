#pragma once

#include <string_view>

namespace engine {

// Plays the game's short sound effects by name ("swipe", "coin", "goal", "win", "fall").
// Game code asks; the platform decides whether and how loud (the player's settings).
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(std::string_view effect) = 0;
};

// The running game's sound player; a silent one until the platform installs its own.
SoundPlayer& Sound();
// Installs a player (null restores the silent one). The caller keeps it alive.
void SetSoundPlayer(SoundPlayer* player);

}  // namespace engine
