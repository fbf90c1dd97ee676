#include "play/portal.h"

#include <string_view>

#include "common/scene_ids.h"
#include "platform/host/host.h"
#include "play/player_movement.h"

namespace glissade {

namespace {

constexpr float kNeighbourRayHeight = 0.5f;
constexpr float kNeighbourRayLength = 1.0f;

bool NameHas(const engine::GameObject& object, std::string_view part) {
    return object.name().find(part) != std::string::npos;
}

// The pass a collider belongs to: a pass keeps its solid parts on child objects of their own
// physics layer, so the hit object may be one of those.
Portal* PassOf(engine::GameObject& object) {
    for (engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto* portal = t->gameObject().GetComponent<Portal>()) return portal;
    }
    return nullptr;
}

}  // namespace

void Portal::Start() {
    // In the editor a pass only shows how play will find it, and the editor keeps that look.
    if (engine::Scenes().activeIndex() == kLevelEditorScene) return;
    StartTask(CheckNeighbour());
    DecideFacing();
}

// By the y of the orientation quaternion, with open bounds: a y of exactly 0.2, or -1 (the
// same turn as +1), gives no facing.
void Portal::DecideFacing() {
    const float y = transform().rotation().y;
    if (y > -0.8f && y < -0.2f) {
        direction = Direction::down;
    } else if (y > -0.2f && y < 0.2f) {
        direction = Direction::left;
    } else if (y > 0.2f && y < 0.8f) {
        direction = Direction::up;
    } else if (y > 0.8f && y < 1.2f) {
        direction = Direction::right;
    }
}

// Repeats for the life of the pass.
engine::Task Portal::CheckNeighbour() {
    for (;;) {
        co_await delay;
        const NeighbourRay& ray = CurrentNeighbourRay();
        engine::RaycastHit hit;
        if (engine::Physics().Raycast(neighbourHit_, ray.origin, ray.direction, kNeighbourRayLength,
                                      engine::kAllLayers, hit)) {
            ReactTo(*hit.gameObject);
        }
    }
}

const Portal::NeighbourRay& Portal::CurrentNeighbourRay() {
    if (neighbourRay_.stale) {
        neighbourRay_ = {false, transform().position() + engine::vec3(0, kNeighbourRayHeight, 0),
                         transform().right()};
    }
    return neighbourRay_;
}

void Portal::ReactTo(engine::GameObject& neighbour) {
    if (NameHas(neighbour, "Wall")) StartTask(DisableWithDelay());
    // Both kinds of pass are named "One...": most neighbours are ruled out by one search.
    if (!NameHas(neighbour, "One")) return;
    if (NameHas(neighbour, "OneTimePass")) StartTask(DisableWithDelay());
    if (NameHas(neighbour, "OneWay")) {
        const Portal* other = PassOf(neighbour);
        if (other && (other->direction != direction || !other->enabled())) {
            StartTask(DisableWithDelay());
        }
    }
}

engine::Task Portal::DisableWithDelay() {
    co_await waitForEnd;
    DisableBlock();
}

void Portal::DisableBlock() {
    activeMesh->SetActive(false);
    inactiveMesh->SetActive(true);
    col->setEnabled(true);
    triggerCol->setEnabled(false);
    setEnabled(false);
}

// The cube keeps the way it was sliding; the pass's own facing plays no part here.
void Portal::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    body->setVelocity(engine::vec3(0.0f));
    body->transform().setPosition(destination->transform().position());
    pm = other.gameObject().GetComponent<PlayerMovement>();
    rb = body;
    if (pm) rb->setVelocity(pm->VelocityOf(pm->lastMovement));
}

}  // namespace glissade
