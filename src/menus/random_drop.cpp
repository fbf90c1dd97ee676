/*
 * Moves the object in three steps: Start lifts it and starts DropTask, DropTask sets drop after
 * its wait, and Update then moves the object each frame until it is close enough to rest and
 * clears both flags.
 */
#include "menus/random_drop.h"

#include "common/scene_ids.h"
#include "platform/host/host.h"

namespace glissade {

namespace {
constexpr float kShareOfDistancePerFrame = 0.1f;
// Squared: at rest within 1e-5 of the resting position.
constexpr float kRestDistanceSquared = 1e-10f;
}  // namespace

void RandomDrop::Start() {
    if (engine::Scenes().activeIndex() == kLevelEditorScene) return;
    settling_ = true;
    startPos = transform().position();
    transform().setPosition(startPos + engine::vec3(0.0f, kDropHeight, 0.0f));
    StartTask(DropTask());
}

engine::Task RandomDrop::DropTask() {
    co_await engine::WaitForSeconds{engine::Random().Range(0.0f, kLongestWait)};
    drop = true;
}

void RandomDrop::Update() {
    if (!settling_) return;
    engine::vec3 position = transform().position();
    if (drop) {
        // The step shrinks with the distance: 35 units become 31.5 after one frame and 28.35 after
        // two. It counts frames, not time.
        position += (startPos - position) * kShareOfDistancePerFrame;
        transform().setPosition(position);
    }
    const engine::vec3 offset = position - startPos;
    if (glm::dot(offset, offset) < kRestDistanceSquared) {
        drop = false;
        settling_ = false;
    }
}

float RandomDrop::DistanceToRest() const {
    if (!started() || !settling_) return 0.0f;
    return glm::distance(transform().position(), startPos);
}

}  // namespace glissade
