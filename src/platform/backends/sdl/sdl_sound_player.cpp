// SDL platform backend: engine::SoundPlayer on SDL's audio device.

#include "platform/backends/sdl/sdl_sound_player.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/services/sound_synthesis.h"

namespace engine {

namespace {

// Plays asked for while this many voices are sounding are dropped, not queued: a 17th effect is
// not heard.
constexpr std::size_t kMaxVoices = 16;

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(std::vector<std::pair<std::string, std::vector<float>>> effects) {
    for (auto& effect : effects)
        effects_.emplace(std::move(effect.first), std::move(effect.second));
    // The effects are stored before this, so a failure here leaves device_ at 0 and Play returns
    // at once.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("sound is off: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSoundSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = &SdlSoundPlayer::Mix;
    wanted.userdata = this;
    // No format changes are allowed, so SDL converts for the hardware and Mix can count on mono
    // floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        LogWarning(std::string("sound is off: ") + SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlSoundPlayer::~SdlSoundPlayer() {
    // Closing stops the callback before voices_ and effects_, which it reads, are destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlSoundPlayer::Play(std::string_view effect, float gain) {
    if (device_ == 0) return;
    const auto it = effects_.find(effect);
    if (it == effects_.end() || gain <= 0.0f) return;
    SDL_LockAudioDevice(device_);
    // The voice points into effects_, which is filled only in the constructor; map nodes do not
    // move, so the pointer holds.
    if (voices_.size() < kMaxVoices) voices_.push_back({&it->second, 0, gain});
    SDL_UnlockAudioDevice(device_);
}

void SdlSoundPlayer::Mix(void* self, Uint8* stream, int bytes) {
    static_cast<SdlSoundPlayer*>(self)->MixInto(reinterpret_cast<float*>(stream),
                                                bytes / static_cast<int>(sizeof(float)));
}

// Runs on SDL's audio thread, under the device lock that Play takes too.
void SdlSoundPlayer::MixInto(float* out, int count) {
    std::fill(out, out + count, 0.0f);
    for (Voice& voice : voices_) {
        const std::vector<float>& samples = *voice.samples;
        for (int i = 0; i < count && voice.next < samples.size(); ++i)
            out[i] += samples[voice.next++] * voice.gain;
    }
    // A voice with 300 samples left adds them to a 512-sample block and is removed here.
    std::erase_if(voices_, [](const Voice& v) { return v.next >= v.samples->size(); });
    // Overlapping voices can sum past full scale: 0.8 and 0.7 make 1.5, cut to 1.
    std::for_each(out, out + count, [](float& s) { s = std::clamp(s, -1.0f, 1.0f); });
}

}  // namespace engine
