// SDL platform backend: engine::SoundPlayer on SDL's audio device.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/sound.h"

namespace engine {

// Plays the effects it is given through the default audio device, mixing overlapping ones.
// With no audio device the game stays silent and says so once in the log.
class SdlSoundPlayer : public SoundPlayer {
public:
    explicit SdlSoundPlayer(std::vector<std::pair<std::string, std::vector<float>>> effects);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    bool open() const { return device_ != 0; }
    void Play(std::string_view effect, float gain) override;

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
