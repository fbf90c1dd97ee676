#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/box_collider.h"

namespace engine {

// A uniform grid over the ground plane (x, z) with one-unit cells, so that a query looks only
// at colliders near it. Each entry keeps the collider's bounds, so a query's geometric test
// needs nothing else. Colliders too large for a few cells, or outside the grid, sit on a list
// that every query sees.
class ColliderGrid {
public:
    ColliderGrid();

    // Where cell edges lie: cells cover [corner + k, corner + k + 1) on each axis. Blocks that
    // fill whole cells are then filed in one cell each.
    void Align(vec2 corner);

    void Insert(Collider& c);
    void Remove(Collider& c);

    // Calls visit(collider, bounds) once for every collider whose cells meet the box.
    template <class Visit>
    void Query(const Collider::Bounds& box, Visit visit) {
        const std::uint32_t mark = ++mark_;
        auto once = [&](const Entry& e) {
            if (e.spansCells) {
                if (e.collider->queryMark_ == mark) return;
                e.collider->queryMark_ = mark;
            }
            visit(*e.collider, e.bounds);
        };
        for (const Entry& e : large_)
            once(e);
        const CellRange r = QueryRange(box);
        for (int z = r.z0; z <= r.z1; ++z) {
            for (int x = r.x0; x <= r.x1; ++x) {
                for (const Entry& e : cells_[Index(x, z)])
                    once(e);
            }
        }
    }

    // The box around every collider in the grid (the large ones included).
    const Collider::Bounds& extent() const { return extent_; }

private:
    static constexpr int kCells = 64;
    static constexpr int kHalf = kCells / 2;
    static constexpr int kLargeSpan = 4;

    struct Entry {
        Collider* collider;
        Collider::Bounds bounds;
        bool spansCells;
    };
    struct CellRange {
        int x0 = 0, x1 = -1, z0 = 0, z1 = -1;
    };

    static int Index(int x, int z) { return z * kCells + x; }
    int CellX(float x) const;
    int CellZ(float z) const;
    CellRange QueryRange(const Collider::Bounds& box) const;
    CellRange FilingRange(const Collider::Bounds& box) const;
    void Grow(const Collider::Bounds& b);

    std::vector<std::vector<Entry>> cells_;
    std::vector<Entry> large_;
    vec2 corner_{0.0f, 0.0f};
    Collider::Bounds extent_;
    std::uint32_t mark_ = 0;
};

}  // namespace engine
