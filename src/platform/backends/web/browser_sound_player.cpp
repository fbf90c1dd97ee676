#include "platform/backends/web/browser_sound_player.h"

#include <emscripten/emscripten.h>

#include "platform/core/log.h"
#include "platform/services/sound_synthesis.h"

namespace engine {

// clang-format off
EM_JS(int, glissade_sound_open, (int sampleRate), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const context = new Context();
    const resume = () => { if (context.state !== "running") context.resume(); };
    for (const kind of ["touchend", "mouseup", "keydown"]) addEventListener(kind, resume, true);
    glissadeSound = {context, sampleRate, effects: {}};
    return 1;
});
EM_JS(void, glissade_sound_keep, (const char* name, const float* samples, int count), {
    const sound = glissadeSound;
    const buffer = sound.context.createBuffer(1, Math.max(count, 1), sound.sampleRate);
    buffer.copyToChannel(HEAPF32.slice(samples >> 2, (samples >> 2) + count), 0);
    sound.effects[UTF8ToString(name)] = buffer;
});
EM_JS(void, glissade_sound_play, (const char* name, float gain), {
    const sound = glissadeSound;
    const buffer = sound.effects[UTF8ToString(name)];
    if (!buffer || sound.context.state !== "running") return;
    const source = sound.context.createBufferSource();
    source.buffer = buffer;
    const volume = sound.context.createGain();
    volume.gain.value = gain;
    source.connect(volume).connect(sound.context.destination);
    source.start();
});
// clang-format on

BrowserSoundPlayer::BrowserSoundPlayer(
    const std::vector<std::pair<std::string, std::vector<float>>>& effects) {
    if (!glissade_sound_open(kSoundSampleRate)) {
        LogWarning("sound is off: this browser has no Web Audio");
        return;
    }
    for (const auto& [name, samples] : effects)
        glissade_sound_keep(name.c_str(), samples.data(), static_cast<int>(samples.size()));
}

void BrowserSoundPlayer::Play(std::string_view effect, float gain) {
    if (gain <= 0.0f) return;
    glissade_sound_play(std::string(effect).c_str(), gain);
}

}  // namespace engine
