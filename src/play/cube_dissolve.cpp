/*
 * Computes the cube's dissolve values and writes them to its material as "_direction" and
 * "_Destruction". The setters share one material lookup and do nothing when it finds none; the
 * amount itself is kept by the caller.
 */
#include "play/cube_dissolve.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"

namespace glissade {

namespace {

engine::Material* DissolvingMaterial(engine::GameObject& cube) {
    // Relies on the order in which the renderers are returned: the body has to stay second in the
    // cube's hierarchy.
    const auto renderers = cube.GetComponentsInChildren<engine::MeshRenderer>();
    return renderers.size() < 2 ? nullptr : &renderers[1]->material();
}

}  // namespace

engine::vec2 DissolveDirection(Direction lastMovement) {
    switch (lastMovement) {
        case Direction::up:
            return {0.0f, 1.0f};
        case Direction::down:
            return {0.0f, -1.0f};
        case Direction::left:
            return {1.0f, 0.0f};
        case Direction::right:
            return {-1.0f, 0.0f};
        case Direction::none:
            break;
    }
    return engine::vec2(0.0f);
}

void SetDissolveDirection(engine::GameObject& cube, engine::vec2 direction) {
    if (engine::Material* material = DissolvingMaterial(cube)) {
        material->SetVector("_direction", {direction.x, direction.y, 0.0f, 0.0f});
    }
}

void SetDissolveAmount(engine::GameObject& cube, float amount) {
    if (engine::Material* material = DissolvingMaterial(cube)) {
        material->SetFloat("_Destruction", amount);
    }
}

float NextDissolveAmount(float amount, float frameSeconds) {
    // The last steps towards 1 change no pixel but would redraw the resting screen for ever.
    constexpr float kUnseen = 1.0f / 512.0f;
    // From 0.5, a frame of 0.1 s gives 0.5 + 0.5 * 0.1 = 0.55. The cap at 1 keeps a frame longer
    // than a second from overshooting.
    const float next = amount + (1.0f - amount) * std::min(frameSeconds, 1.0f);
    // From 0.998 the same frame leaves 0.0018, less than 1/512, so the result is exactly 1.
    return 1.0f - next < kUnseen ? 1.0f : next;
}

}  // namespace glissade
