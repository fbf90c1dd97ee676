/*
 * Answers style lookups through a replaceable function pointer that starts at, and on null returns
 * to, one built-in plain style.
 */
#include "platform/render/particle_style.h"

namespace engine {

namespace {

const ParticleStyle& PlainStyle(std::string_view) {
    // Static because callers receive a reference and the simulator keeps its address. At 30
    // particles per second living 0.5 seconds, a playing effect settles at about 15 particles.
    static const ParticleStyle plain{.emitRate = 30.0f,
                                     .life = 0.5f,
                                     .startSize = 0.3f,
                                     .endSize = 0.05f,
                                     .spread = 0.5f,
                                     .drift = {0.0f, 0.0f, 0.0f},
                                     .wobble = 0.0f,
                                     .startColor = {1.0f, 1.0f, 1.0f, 1.0f},
                                     .endColor = {1.0f, 1.0f, 1.0f, 0.0f},
                                     .hueCycle = 0.0f,
                                     .shape = ParticleShape::softDot,
                                     .additive = false,
                                     .twinkle = 0.0f};
    return plain;
}

ParticleStyleSource styleSource = PlainStyle;

}  // namespace

void SetParticleStyles(ParticleStyleSource source) {
    styleSource = source ? source : PlainStyle;
}

const ParticleStyle& ParticleStyleNamed(std::string_view name) {
    return styleSource(name);
}

}  // namespace engine
