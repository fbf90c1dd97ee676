/*
 * Hands the effects to the page, which keeps them as plain sample arrays until a touch, click or
 * key lets it create the audio context and turn them into buffers. Play then starts a buffer by
 * name. The state lives in the page's glissadeSound, so glissade_sound_open has to run before
 * samples are kept or played.
 */
#include "platform/backends/web/browser_sound_player.h"

#include <emscripten/emscripten.h>

#include "platform/core/log.h"
#include "platform/services/sound_synthesis.h"

namespace engine {

// clang-format off
// The audio context opens at the player's first touch, click or key: browsers start sound only
// then, and opening it is slow enough to hold up the page's start.
EM_JS(int, glissade_sound_open, (int sampleRate), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const sound = {context: null, sampleRate, samples: {}, effects: {}};
    const open = () => {
        if (!sound.context) {
            sound.context = new Context();
            // Runs once, when the context is created; samples kept later would get no buffer.
            for (const name in sound.samples) {
                const samples = sound.samples[name];
                const buffer = sound.context.createBuffer(1, samples.length, sampleRate);
                buffer.copyToChannel(samples, 0);
                sound.effects[name] = buffer;
            }
        }
        if (sound.context.state !== "running") sound.context.resume();
    };
    for (const kind of ["touchend", "mouseup", "keydown"]) addEventListener(kind, open, true);
    glissadeSound = sound;
    return 1;
});
// The pointer is a byte address, so it is shifted to index floats: 4096 becomes 1024. The samples
// are copied because the caller's vectors need not outlive the constructor. An empty effect
// becomes one silent sample, as a buffer cannot have length zero.
EM_JS(void, glissade_sound_keep, (const char* name, const float* samples, int count), {
    const copy = new Float32Array(Math.max(count, 1));
    copy.set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    glissadeSound.samples[UTF8ToString(name)] = copy;
});
// Before the context exists there are no buffers, so the first check also keeps the null context
// from being read. A source node can start only once, so each play makes its own, which lets
// effects overlap.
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
