#pragma once

#include <random>
#include <vector>

#include "platform/core/ref.h"
#include "platform/render/particle_effect.h"
#include "platform/render/particle_style.h"

namespace engine {

// A particle as it is to be drawn this frame, in world space.
struct ParticleSprite {
    vec3 position{0.0f};
    float size = 0.0f;
    Color color{1.0f};
    float rotation = 0.0f;
    ParticleShape shape = ParticleShape::softDot;
    bool additive = false;
};

// Moves the particles of every effect of the running host. A playing effect emits along the
// path its object took since the last step, so a fast trail stays unbroken; a stopped one lets
// its particles live out; a destroyed one takes its particles with it. Its own random numbers
// keep the game's random sequence untouched.
class ParticleSimulator {
public:
    static constexpr int kMaxPerEffect = 600;

    void Step(float dt);
    std::vector<ParticleSprite> Sprites() const;
    int particleCount() const;

private:
    struct Particle {
        vec3 position;
        vec3 velocity;
        float age;
        float birthTime;
        float seed;
    };
    struct Emitter {
        Ref<ParticleEffect> effect;
        const ParticleStyle* style;
        vec3 lastPosition;
        float carry = 0.0f;
        bool wasPlaying = false;
        std::vector<Particle> particles;
    };

    void TrackEffects();
    void Emit(Emitter& emitter, float dt);
    static void Age(Emitter& emitter, float dt);
    ParticleSprite Look(const Emitter& emitter, const Particle& particle) const;
    float Uniform(float low, float high);

    std::vector<Emitter> emitters_;
    std::minstd_rand random_{12345u};
    float time_ = 0.0f;
};

}  // namespace engine
