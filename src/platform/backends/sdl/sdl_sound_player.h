#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "platform/services/sound.h"

namespace engine {

// Plays the synthesised effects through the default audio device, mixing overlapping ones.
// Each effect is muted or scaled by the player's settings at the moment it starts. With no
// audio device the game stays silent and says so once in the log.
class SdlSoundPlayer : public SoundPlayer {
public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    bool open() const { return device_ != 0; }
    void Play(std::string_view effect) override;

private:
    struct Voice {
        const std::vector<float>* samples;
        std::size_t next;
        float gain;
    };

    static void Mix(void* self, Uint8* stream, int bytes);
    void MixInto(float* out, int count);

    SDL_AudioDeviceID device_ = 0;
    std::map<std::string, std::vector<float>, std::less<>> effects_;
    std::vector<Voice> voices_;
};

}  // namespace engine
