/*
 * Keeps the list of attached effects by pointer; attaching appends and detaching erases, which
 * preserves the order of the rest.
 */
#include "platform/render/particle_effect.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<ParticleEffect*>& LiveEffects() {
    static std::vector<ParticleEffect*> effects;
    return effects;
}

}  // namespace

const std::vector<ParticleEffect*>& ParticleEffect::all() {
    return LiveEffects();
}

void ParticleEffect::OnAttached() {
    LiveEffects().push_back(this);
}

void ParticleEffect::OnDetached() {
    std::erase(LiveEffects(), this);
}

}  // namespace engine
