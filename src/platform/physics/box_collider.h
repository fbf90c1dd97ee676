#pragma once

#include <array>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Rigidbody;

// An axis-aligned box in its object's space: solid, or a trigger volume that reports
// entries and exits. Its physics layer is its object's layer.
class Collider : public Component {
public:
    Collider(vec3 center, vec3 size, bool isTrigger)
        : center_(center), size_(size), isTrigger_(isTrigger) {}

    vec3 center() const { return center_; }
    vec3 size() const { return size_; }
    void setCenter(vec3 c) {
        center_ = c;
        OnTransformChanged();
    }
    void setSize(vec3 s) {
        size_ = s;
        OnTransformChanged();
    }
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t) { isTrigger_ = t; }

    // The body that moves this collider: on its object or an ancestor.
    Rigidbody* attachedRigidbody() const;

    struct Bounds {
        vec3 min;
        vec3 max;
    };
    // The world-space box enclosing the collider.
    Bounds worldBounds() const;
    // Serial number in creation order; physics orders its callbacks by it.
    unsigned long long serial() const { return serial_; }

protected:
    void OnAttached() override;
    void OnDetached() override;
    // Tells physics that the collider's place in its grid may be out of date.
    void OnTransformChanged() override;
    // Tells physics that queries may see the collider differently.
    void OnActivityChanged() override;

private:
    friend class ColliderGrid;
    friend class PhysicsWorld;
    static constexpr unsigned long long kStale = ~0ull;

    vec3 center_;
    vec3 size_;
    bool isTrigger_;
    unsigned long long serial_ = 0;
    mutable Bounds bounds_{};
    mutable unsigned long long boundsVersion_ = kStale;
    // Bookkeeping of the physics world's grid.
    std::array<int, 4> gridRange_{};
    bool inLarge_ = false;
    bool registered_ = false;
    bool moved_ = false;
    bool inGrid_ = false;
    std::uint32_t queryMark_ = 0;
};

using BoxCollider = Collider;

}  // namespace engine
