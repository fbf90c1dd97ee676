#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collider_grid.h"
#include "platform/physics/kept_ray.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    vec3 point{0.0f};
    float distance = 0.0f;
};

inline constexpr std::uint32_t kAllLayers = ~0u;

// Box physics of one host: bodies moved on fixed steps, trigger transitions, ray casts.
class PhysicsWorld {
public:
    PhysicsWorld();

    // Nearest hit of an enabled collider on a layer in the mask, within length. Colliders
    // that contain the origin are ignored.
    bool Raycast(vec3 origin, vec3 direction, float length, std::uint32_t layerMask,
                 RaycastHit& hit) const;
    bool Raycast(vec3 origin, vec3 direction, float length, std::uint32_t layerMask) const {
        RaycastHit ignored;
        return Raycast(origin, direction, length, layerMask, ignored);
    }
    // The same, for a ray cast again and again from one place: the answer in `kept` is given
    // again while nothing it depends on has changed, and brought up to date otherwise.
    bool Raycast(KeptRay& kept, vec3 origin, vec3 direction, float length, std::uint32_t layerMask,
                 RaycastHit& hit) const;

    // Lines the broad phase's one-unit cells up with the world's cells (their lowest x and z
    // corner), so that a block filling its cell is filed in one grid cell. Only speed depends
    // on it.
    void AlignGrid(vec2 cellCorner);

    // One fixed step: moves bodies, then delivers trigger exits and entries.
    void Step(float dt);

    void Register(Collider& c);
    void Unregister(Collider& c);
    // The collider's bounds changed; its grid cells are brought up to date before the next query.
    void MarkMoved(Collider& c);
    // The collider was switched on or off, or moved to another parent.
    void MarkChanged(Collider& c);
    // Something any query may see changed (a layer, an object being destroyed).
    void ForgetQueries() { grid_.TouchAll(); }
    void Register(Rigidbody& b);
    void Unregister(Rigidbody& b);
    unsigned long long NextSerial() { return ++serial_; }

private:
    struct Pair {
        Collider* a;
        Collider* b;
        unsigned long long sa;
        unsigned long long sb;
        bool operator<(const Pair& o) const { return sa != o.sa ? sa < o.sa : sb < o.sb; }
        bool operator==(const Pair& o) const { return sa == o.sa && sb == o.sb; }
    };

    void SyncGrid() const {
        if (!moved_.empty()) RefileMoved();
    }
    void RefileMoved() const;
    // Casts the ray through the grid and keeps the answer.
    struct CastResult {
        KeptRay::Answer answer;
        // The cells the ray looked at.
        ColliderGrid::CellRange cells;
    };
    CastResult Cast(const KeptRay::Key& key) const;
    bool StillValid(const KeptRay& kept, const KeptRay::Key& key) const;
    void CollectOwnColliders(Rigidbody& body);
    static void CollectOwnColliders(Rigidbody& body, const Transform& t);
    bool IsOwn(const Collider* c) const;
    void MoveBody(Rigidbody& body, float dt);
    float ClampMove(int axis, float move) const;
    void FindOverlaps();
    void DeliverTransitions();

    mutable ColliderGrid grid_;
    // Colliders created or moved since the grid last saw them.
    mutable std::vector<Collider*> moved_;
    std::vector<Rigidbody*> bodies_;
    // The colliders of the body being stepped.
    const std::vector<Collider*>* own_ = nullptr;
    // Counts changes of which colliders belong to which body; bodies keep their lists until it
    // moves on.
    unsigned long long layout_ = 1;
    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Pair> scratch_;
    unsigned long long serial_ = 0;
};

// The physics of the running host.
// The running world's physics.
PhysicsWorld& Physics();

}  // namespace engine
