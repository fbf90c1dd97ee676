/*
 * Simulates particles on the CPU and turns them into sprites to draw. Each step advances the
 * clock, matches the emitters to the attached effects, ages the particles already there and then
 * emits new ones. Ageing comes first because a new particle is born with its age within the step
 * already set. Sprites() derives the look from age, birth time and seed and changes no state, so
 * it can be called any number of times between steps.
 */
#include "platform/render/particle_simulator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace engine {

namespace {

// A fully bright colour of the hue (0..1 around the colour wheel), softened towards white.
vec3 Hue(float hue, float saturation) {
    // For hue 0, k is (0, 4, 2) and |k - 3| - 1 is (2, 0, 0), which clamps to pure red; a
    // saturation of 0.75 then softens it to (1, 0.25, 0.25).
    const vec3 k = glm::mod(vec3(hue * 6.0f) + vec3(0.0f, 4.0f, 2.0f), 6.0f);
    const vec3 pure = glm::clamp(glm::abs(k - 3.0f) - 1.0f, 0.0f, 1.0f);
    return glm::mix(vec3(1.0f), pure, saturation);
}

}  // namespace

void ParticleSimulator::Step(float dt) {
    time_ += dt;
    TrackEffects();
    for (Emitter& emitter : emitters_) {
        Age(emitter, dt);
        Emit(emitter, dt);
    }
}

void ParticleSimulator::TrackEffects() {
    // Emit dereferences the effect, so emitters whose reference has gone empty must be dropped
    // before it runs.
    std::erase_if(emitters_, [](const Emitter& e) { return !e.effect; });
    for (ParticleEffect* effect : ParticleEffect::all()) {
        const bool known = std::any_of(emitters_.begin(), emitters_.end(),
                                       [&](const Emitter& e) { return e.effect.get() == effect; });
        if (!known) {
            // The style is looked up once and kept as a pointer: it must outlive the emitter, and
            // installing another style source later does not change emitters that already exist.
            emitters_.push_back(
                {effect, &ParticleStyleNamed(effect->style()), effect->transform().position()});
        }
    }
}

void ParticleSimulator::Age(Emitter& emitter, float dt) {
    const ParticleStyle& style = *emitter.style;
    for (Particle& p : emitter.particles) {
        p.age += dt;
        p.position += (p.velocity + style.drift) * dt;
    }
    std::erase_if(emitter.particles, [&](const Particle& p) { return p.age >= style.life; });
}

void ParticleSimulator::Emit(Emitter& emitter, float dt) {
    ParticleEffect& effect = *emitter.effect;
    const vec3 position = effect.transform().position();
    const bool playing = effect.isPlaying() && effect.isActiveAndEnabled();
    // While stopped, and on the first step of playing, the path restarts at the current position,
    // so no trail is stretched from where the object last emitted.
    if (!playing || !emitter.wasPlaying) {
        emitter.lastPosition = position;
        emitter.carry = 0.0f;
    }
    emitter.wasPlaying = playing;
    if (!playing) return;
    const ParticleStyle& style = *emitter.style;
    // The fraction that makes no whole particle waits for the next step: at 30 per second and a dt
    // of 0.125, 3.75 are due, 3 are emitted and 0.75 is carried.
    emitter.carry += style.emitRate * dt;
    const int count = static_cast<int>(emitter.carry);
    emitter.carry -= static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // At the cap the rest of this step's particles are dropped, not postponed, since carry has
        // already been reduced by the full count.
        if (static_cast<int>(emitter.particles.size()) >= kMaxPerEffect) break;
        // With a count of 4, along is 0.25, 0.5, 0.75 and 1, so the last particle is born at the
        // current position with age 0.
        const float along = (static_cast<float>(i) + 1.0f) / static_cast<float>(count);
        const vec3 velocity{Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f)};
        // Born along the path of this step, and as old as the time since they would have been.
        const float age = (1.0f - along) * dt;
        emitter.particles.push_back({glm::mix(emitter.lastPosition, position, along),
                                     velocity * style.spread, age, time_ - age,
                                     Uniform(0.0f, 1.0f)});
    }
    emitter.lastPosition = position;
}

float ParticleSimulator::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

ParticleSprite ParticleSimulator::Look(const Emitter& emitter, const Particle& p) const {
    const ParticleStyle& style = *emitter.style;
    const float t = std::clamp(p.age / style.life, 0.0f, 1.0f);
    Color color = glm::mix(style.startColor, style.endColor, t);
    if (style.hueCycle > 0.0f) {
        // The hue comes from the birth time, not the age, so a particle keeps its colour for life
        // and the rainbow runs along the trail; alpha still fades.
        color = Color(Hue(std::fmod(p.birthTime * style.hueCycle, 1.0f), 0.75f), color.a);
    }
    // The flicker stays within 0..1, so even a twinkle of 1 leaves at least 0.4 of the brightness.
    const float flicker = 0.5f + 0.5f * std::sin(p.age * 28.0f + p.seed * 40.0f);
    color = Color(vec3(color) * (1.0f - style.twinkle * 0.6f * flicker), color.a);
    // Sway only shifts the sprite and never enters the stored position; the seed offsets the phase
    // so that particles do not move in unison.
    const float sway = std::sin(p.age * 6.0f + p.seed * 20.0f) * style.wobble * 0.15f;
    const vec3 position = p.position + vec3(sway, 0.0f, sway * 0.6f);
    // The seed picks the starting angle within a full turn and a steady spin between -2 and 2
    // radians per second.
    return {position,    glm::mix(style.startSize, style.endSize, t),
            color,       p.seed * 6.2831853f + p.age * (p.seed - 0.5f) * 4.0f,
            style.shape, style.additive};
}

std::vector<ParticleSprite> ParticleSimulator::Sprites() const {
    std::vector<ParticleSprite> sprites;
    for (const Emitter& emitter : emitters_) {
        for (const Particle& p : emitter.particles)
            sprites.push_back(Look(emitter, p));
    }
    return sprites;
}

int ParticleSimulator::particleCount() const {
    int count = 0;
    for (const Emitter& emitter : emitters_)
        count += static_cast<int>(emitter.particles.size());
    return count;
}

}  // namespace engine
