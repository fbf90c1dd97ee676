/*
 * Moves bodies against axis-aligned boxes, reports when colliders start or stop overlapping a
 * trigger, and answers ray casts, with a grid narrowing down the boxes to test. A moved collider
 * is merely queued in moved_, and each query path syncs the grid before it looks, so several moves
 * between queries cost one refiling. A step moves all bodies first, then gathers overlapping pairs
 * into current_, then compares them with previous_ to send exits and entries. own_ points at the
 * collider list of the body in hand, so CollectOwnColliders has to run before ClampMove or IsOwn.
 * Changes to layout_ make bodies gather that list again.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <limits>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {

// Boxes that merely touch do not overlap.
constexpr float kOverlapEpsilon = 1e-4f;

bool OverlapOnAxis(const Collider::Bounds& a, const Collider::Bounds& b, int axis) {
    return a.min[axis] < b.max[axis] - kOverlapEpsilon &&
           b.min[axis] < a.max[axis] - kOverlapEpsilon;
}

bool Overlap(const Collider::Bounds& a, const Collider::Bounds& b) {
    return OverlapOnAxis(a, b, 0) && OverlapOnAxis(a, b, 1) && OverlapOnAxis(a, b, 2);
}

// Faces count as inside, so a ray that starts exactly on a box's face ignores that box.
bool Contains(const Collider::Bounds& b, vec3 p) {
    return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y && p.z >= b.min.z &&
           p.z <= b.max.z;
}

// A ray with its direction's inverse worked out once, for slab tests against many boxes.
struct Ray {
    // An axis the ray does not move along gets an inverse of 0 as a placeholder; Clip tests dir
    // first and never multiplies by it.
    Ray(vec3 o, vec3 d) : origin(o), dir(d) {
        for (int axis = 0; axis < 3; ++axis)
            inverse[axis] = d[axis] == 0.0f ? 0.0f : 1.0f / d[axis];
    }
    vec3 At(float t) const { return origin + dir * t; }

    // Narrows [near, far] to the part of the ray inside the box; false when none is.
    bool Clip(const Collider::Bounds& b, float& near, float& far) const {
        for (int axis = 0; axis < 3; ++axis) {
            // Parallel to this pair of faces, the ray is between them for its whole length or not
            // at all, so the origin alone decides.
            if (dir[axis] == 0.0f) {
                if (origin[axis] < b.min[axis] || origin[axis] > b.max[axis]) return false;
                continue;
            }
            float t0 = (b.min[axis] - origin[axis]) * inverse[axis];
            float t1 = (b.max[axis] - origin[axis]) * inverse[axis];
            // Going in the negative direction the ray meets the max face first. From 5 with
            // direction -1, a box from 2 to 3 gives t0 = 3 and t1 = 2, swapped to enter at 2 and
            // leave at 3.
            if (t0 > t1) std::swap(t0, t1);
            near = std::max(near, t0);
            far = std::min(far, t1);
            if (near > far) return false;
        }
        return true;
    }

    vec3 origin;
    vec3 dir;
    vec3 inverse{0.0f};
};

// Asked at query time because a collider that is switched off stays filed in the grid.
bool Touches(const Collider& c) {
    return c.isActiveAndEnabled();
}

struct Hit {
    Collider* collider;
    float distance;
};

// On a miss the caller's hit is left as it was.
bool ToHit(const KeptRay::Answer& answer, RaycastHit& hit) {
    if (!answer.collider) return false;
    hit = {answer.collider, &answer.collider->gameObject(), answer.point, answer.distance};
    return true;
}

// The collider is null when nothing was hit, and the distance then means nothing. The segment must
// enclose the part of the ray to search, and the cells must be the segment's query range; the clip
// itself still runs over the full length.
Hit NearestHit(ColliderGrid& grid, const Ray& ray, float length, std::uint32_t layerMask,
               const Collider::Bounds& segment, const ColliderGrid::CellRange& cells) {
    float best = std::numeric_limits<float>::max();
    Collider* found = nullptr;
    grid.Query(cells, [&](Collider& c, const Collider::Bounds& box) {
        // Most neighbours of the segment's cells miss its box; that test is cheaper than a clip.
        if (glm::any(glm::lessThan(box.max, segment.min)) ||
            glm::any(glm::greaterThan(box.min, segment.max))) {
            return;
        }
        if (Contains(box, ray.origin)) return;
        float entry = 0.0f;
        float exit = length;
        if (!ray.Clip(box, entry, exit) || entry > best) return;
        // The mask has one bit per layer: layer 3 tests bit 1 << 3 = 8, so a mask of 8 accepts
        // that layer alone.
        if (!(layerMask & (1u << c.gameObject().layer())) || !Touches(c)) return;
        // Equal distances go to the collider made first, whatever order the grid keeps.
        if (entry == best && found->serial() < c.serial()) return;
        best = entry;
        found = &c;
    });
    return {found, best};
}

// Tells the behaviours on the collider's own object and on the object of the body that moves it.
// When both are the same object the second target is null, so nobody is told twice.
void SendTrigger(Collider& self, Collider& other, bool enter) {
    GameObject& own = self.gameObject();
    Rigidbody* body = self.attachedRigidbody();
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    for (GameObject* target : {&own, bodyObject == &own ? nullptr : bodyObject}) {
        if (!target) continue;
        // Index loop up to the count at the start: a callback may add components.
        const auto& components = target->components();
        const std::size_t count = components.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto* b = dynamic_cast<Behaviour*>(components[i].get());
            // Asked just before each call, so a behaviour that an earlier callback switched off is
            // skipped.
            if (!b || !b->isActiveAndEnabled()) continue;
            if (enter) {
                b->OnTriggerEnter(other);
            } else {
                b->OnTriggerExit(other);
            }
        }
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    moved_.reserve(1024);
    current_.reserve(64);
    previous_.reserve(64);
    scratch_.reserve(64);
}

// Const because ray casts need it too; the grid and the queue are mutable for that. A collider not
// yet in the grid is inserted here for the first time, and clearing its moved_ flag lets the next
// move queue it again.
void PhysicsWorld::RefileMoved() const {
    for (Collider* c : moved_) {
        if (c->inGrid_) {
            grid_.Refile(*c);
        } else {
            grid_.Insert(*c);
        }
        c->inGrid_ = true;
        c->moved_ = false;
    }
    moved_.clear();
}

// The new layout makes bodies gather their colliders again, and touching the cells makes kept rays
// that looked there be cast again. A collider still waiting for the grid needs no touch, since
// inserting it changes the counters.
void PhysicsWorld::MarkChanged(Collider& c) {
    ++layout_;
    if (c.inGrid_) grid_.Touch(c);
}

// The flag keeps a collider from being queued twice.
void PhysicsWorld::MarkMoved(Collider& c) {
    if (c.moved_) return;
    c.moved_ = true;
    moved_.push_back(&c);
}

bool PhysicsWorld::Raycast(vec3 origin, vec3 direction, float length, std::uint32_t layerMask,
                           RaycastHit& hit) const {
    SyncGrid();
    return ToHit(Cast({origin, direction, length, layerMask}).answer, hit);
}

bool PhysicsWorld::Raycast(KeptRay& kept, vec3 origin, vec3 direction, float length,
                           std::uint32_t layerMask, RaycastHit& hit) const {
    // Must come before the stamp is compared: refiling is what raises the cell counters, so
    // without it a collider that moved into the ray's way would go unnoticed.
    SyncGrid();
    const KeptRay::Key key{origin, direction, length, layerMask};
    if (!StillValid(kept, key)) {
        const CastResult result = Cast(key);
        kept.world = this;
        kept.key = key;
        kept.answer = result.answer;
        // A long ray looks at too many cells to be worth keeping.
        kept.kept = ColliderGrid::WatchRange(result.cells, kept.watch);
        kept.stamp = grid_.Stamp(kept.watch);
    }
    return ToHit(kept.answer, hit);
}

// The world is compared because counters of different grids say nothing about each other.
bool PhysicsWorld::StillValid(const KeptRay& kept, const KeptRay::Key& key) const {
    return kept.world == this && kept.kept && kept.key == key &&
           grid_.Stamp(kept.watch) == kept.stamp;
}

PhysicsWorld::CastResult PhysicsWorld::Cast(const KeptRay::Key& key) const {
    // A ray that looks at no cell depends only on what every query depends on.
    const CastResult miss;
    const float dirLength = glm::length(key.direction);
    if (dirLength == 0.0f || key.length < 0.0f) return miss;
    // Dividing by the length makes distances world units: direction (0, 0, 2) with length 5
    // reaches 5 units, not 10.
    const Ray ray(key.origin, key.direction / dirLength);
    // Only the part of the ray that passes through the colliders' extent can hit anything.
    float near = 0.0f;
    float far = key.length;
    // With an extent of 0 to 10 on x, a ray from -5 along +x with length 100 is cut to near = 5
    // and far = 15, so cells are looked up for 0 to 10 only. A ray that misses the extent can be
    // kept without cells, because growing the extent raises the shared counter.
    if (!ray.Clip(grid_.extent(), near, far)) return miss;
    const vec3 a = ray.At(near);
    const vec3 b = ray.At(far);
    const Collider::Bounds segment{glm::min(a, b), glm::max(a, b)};
    const ColliderGrid::CellRange cells = grid_.QueryRange(segment);
    const auto [found, distance] = NearestHit(grid_, ray, key.length, key.mask, segment, cells);
    // A miss hands back its cells as well, so it can be kept until something changes in them.
    if (!found) return {{}, cells};
    return {{found, ray.At(distance), distance}, cells};
}

void PhysicsWorld::AlignGrid(vec2 cellCorner) {
    SyncGrid();
    grid_.Align(cellCorner);
}

void PhysicsWorld::Step(float dt) {
    // Index loops: a trigger callback may add bodies or colliders.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& body = *bodies_[i];
        // A body at rest is not moved but still takes part in FindOverlaps.
        if (body.isActiveAndEnabled() && body.velocity() != vec3(0.0f)) MoveBody(body, dt);
    }
    FindOverlaps();
    DeliverTransitions();
}

// The colliders a body moves: found through its own subtree rather than by asking every
// collider of the world for its body, and kept by the body while no collider comes, goes or
// changes parent.
void PhysicsWorld::CollectOwnColliders(Rigidbody& body) {
    if (body.collidersLayout_ != layout_) {
        body.colliders_.clear();
        CollectOwnColliders(body, body.transform());
        body.collidersLayout_ = layout_;
    }
    own_ = &body.colliders_;
}

void PhysicsWorld::CollectOwnColliders(Rigidbody& body, const Transform& t) {
    for (const auto& component : t.gameObject().components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        // The nearest body going up the tree owns the collider, so one below a nested body is left
        // out of the outer body's list. Disabled colliders are listed too; the callers test for
        // that.
        if (c && c->attachedRigidbody() == &body) body.colliders_.push_back(c);
    }
    for (const Transform* child : t.children())
        CollectOwnColliders(body, *child);
}

bool PhysicsWorld::IsOwn(const Collider* c) const {
    return std::find(own_->begin(), own_->end(), c) != own_->end();
}

// Takes the axes in turn, so a blocked axis does not stop the others and the body slides. With
// velocity (2, 0, 1), dt 0.5 and a wall 0.4 ahead on x, it moves 0.4 on x, loses its x velocity
// and still moves 0.5 on z.
void PhysicsWorld::MoveBody(Rigidbody& body, float dt) {
    CollectOwnColliders(body);
    vec3 velocity = body.velocity();
    vec3 position = body.transform().position();
    for (int axis = 0; axis < 3; ++axis) {
        const float move = velocity[axis] * dt;
        if (move == 0.0f) continue;
        const float allowed = ClampMove(axis, move);
        position[axis] += allowed;
        // Written before the next axis is tried, because ClampMove measures from the colliders'
        // world bounds.
        body.transform().setPosition(position);
        if (allowed != move) velocity[axis] = 0.0f;
    }
    body.setVelocity(velocity);
}

// Gives the part of the move along one axis that no solid box blocks, in the move's own direction
// or zero. With several colliders on the body, the one with the least room decides.
float PhysicsWorld::ClampMove(int axis, float move) const {
    SyncGrid();
    float allowed = move;
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    for (Collider* own : *own_) {
        if (own->isTrigger() || !Touches(*own)) continue;
        const Collider::Bounds a = own->worldBounds();
        Collider::Bounds swept = a;
        (move > 0.0f ? swept.max : swept.min)[axis] += move;
        grid_.Query(swept, [&](Collider& other, const Collider::Bounds& b) {
            if (!OverlapOnAxis(a, b, u) || !OverlapOnAxis(a, b, v)) return;
            if (other.isTrigger() || IsOwn(&other) || !Touches(other)) return;
            // Only boxes wholly ahead block; one already overlapping lets the body leave.
            if (move > 0.0f && a.max[axis] <= b.min[axis] + kOverlapEpsilon) {
                // With a.max at 1.0, b.min at 1.3 and a move of 0.5, 0.3 is allowed. The inner max
                // turns a tiny overlap within the epsilon into 0 rather than a push backwards.
                allowed = std::min(allowed, std::max(0.0f, b.min[axis] - a.max[axis]));
            } else if (move < 0.0f && a.min[axis] >= b.max[axis] - kOverlapEpsilon) {
                allowed = std::max(allowed, std::min(0.0f, b.max[axis] - a.min[axis]));
            }
        });
    }
    return allowed;
}

// Searches from the colliders of active bodies, so two colliders without such a body never form a
// pair. Two solid ones are skipped, as pairs exist only to report triggers.
void PhysicsWorld::FindOverlaps() {
    current_.clear();
    for (Rigidbody* body : bodies_) {
        if (!body->isActiveAndEnabled()) continue;
        CollectOwnColliders(*body);
        SyncGrid();
        for (Collider* own : *own_) {
            if (!Touches(*own)) continue;
            const Collider::Bounds a = own->worldBounds();
            grid_.Query(a, [&](Collider& other, const Collider::Bounds& b) {
                if (!Overlap(a, b) || (!own->isTrigger() && !other.isTrigger())) return;
                if (IsOwn(&other) || !Touches(other)) return;
                // The lower serial goes first, so a pair met from both sides, say 7 finding 3 and
                // 3 finding 7, is stored as (3, 7) twice and unique drops one.
                const bool ownFirst = own->serial() < other.serial();
                Collider* first = ownFirst ? own : &other;
                Collider* second = ownFirst ? &other : own;
                current_.push_back({first, second, first->serial(), second->serial()});
            });
        }
    }
    // Both unique and the set differences in DeliverTransitions need this order.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
}

void PhysicsWorld::DeliverTransitions() {
    // Most steps nothing starts or stops touching.
    if (current_ == previous_) return;
    // A pair that ends because a collider was switched off or destroyed ends silently.
    scratch_.clear();
    std::set_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                        std::back_inserter(scratch_));
    // Exits fill the front of scratch_ and entries follow. If (1,2) and (1,3) become (1,3) and
    // (1,4), scratch_ holds (1,2), (1,4) and exits is 1.
    const auto exits = scratch_.size();
    std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(scratch_));
    // Swapped before any callback runs, so a collider unregistered by one is taken out of the list
    // the next step compares with.
    previous_.swap(current_);
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        const Pair p = scratch_[i];
        const bool enter = i >= exits;
        if (!enter && (!Touches(*p.a) || !Touches(*p.b))) continue;
        SendTrigger(*p.a, *p.b, enter);
        SendTrigger(*p.b, *p.a, enter);
    }
}

// Only queues the collider; the next sync files it in the grid.
void PhysicsWorld::Register(Collider& c) {
    ++layout_;
    MarkMoved(c);
}

// Removing it from the grid raises its cells' counters, so a kept ray that hit it is cast again
// instead of handing out the old pointer. current_ can be left alone because FindOverlaps clears
// it before it is read again.
void PhysicsWorld::Unregister(Collider& c) {
    ++layout_;
    if (c.moved_) std::erase(moved_, &c);
    if (c.inGrid_) grid_.Remove(c);
    std::erase_if(previous_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
    std::erase_if(scratch_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
}

// A new body may take over colliders that belonged to a body further up, so the kept lists have to
// be gathered again; removing a body can hand them back.
void PhysicsWorld::Register(Rigidbody& b) {
    ++layout_;
    bodies_.push_back(&b);
}

void PhysicsWorld::Unregister(Rigidbody& b) {
    ++layout_;
    std::erase(bodies_, &b);
}

PhysicsWorld& Physics() {
    return World::current().Service<PhysicsWorld>();
}

}  // namespace engine
