#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/box_collider.h"

namespace engine {

// A uniform grid over the ground plane (x, z) with one-unit cells, so that a query looks only
// at colliders near it. Each entry keeps the collider's bounds, so a query's geometric test
// needs nothing else. Colliders too large for a few cells, or outside the grid, sit on a list
// that every query sees. Every cell counts the changes to what it holds, so that a query's
// answer can be kept until one of the cells it looked at changes.
class ColliderGrid {
public:
    ColliderGrid();

    // Where cell edges lie: cells cover [corner + k, corner + k + 1) on each axis. Blocks that
    // fill whole cells are then filed in one cell each.
    void Align(vec2 corner);

    void Insert(Collider& c);
    void Remove(Collider& c);
    // A filed collider's bounds changed.
    void Refile(Collider& c);
    // Something about the filed collider that queries test (on, off, gone) changed.
    void Touch(const Collider& c);
    // Something every query may depend on changed.
    void TouchAll() { ++version_; }

    struct CellRange {
        int x0 = 0, x1 = -1, z0 = 0, z1 = -1;
    };
    // The cells a query of the box looks at.
    CellRange QueryRange(const Collider::Bounds& box) const;
    // The change counters a kept answer watches: those of a few cells, and the shared one.
    static constexpr int kMaxWatchedCells = 8;
    struct Watch {
        std::array<int, kMaxWatchedCells> cells{};
        int count = 0;
    };
    // False when the range has more cells than a watch holds.
    static bool WatchRange(const CellRange& r, Watch& watch) {
        watch.count = 0;
        if ((r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1) > kMaxWatchedCells) return false;
        for (int z = r.z0; z <= r.z1; ++z) {
            for (int x = r.x0; x <= r.x1; ++x)
                watch.cells[watch.count++] = Index(x, z);
        }
        return true;
    }
    // Grows with every change a query of the watched cells could see; counters only grow, so
    // equal stamps mean nothing it depends on changed.
    std::uint64_t Stamp(const Watch& watch) const {
        std::uint64_t stamp = version_;
        for (int i = 0; i < watch.count; ++i)
            stamp += versions_[watch.cells[i]];
        return stamp;
    }

    // Calls visit(collider, bounds) once for every collider whose cells meet the box.
    template <class Visit>
    void Query(const Collider::Bounds& box, Visit visit) {
        Query(QueryRange(box), visit);
    }
    template <class Visit>
    void Query(const CellRange& r, Visit visit) {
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

    static int Index(int x, int z) { return z * kCells + x; }
    static int FloorToCell(float v);
    int CellX(float x) const;
    int CellZ(float z) const;
    CellRange FilingRange(const Collider::Bounds& box) const;
    void Grow(const Collider::Bounds& b);

    std::vector<std::vector<Entry>> cells_;
    std::vector<Entry> large_;
    std::vector<std::uint64_t> versions_;
    // Changes of the large list, of the extent and of everything at once.
    std::uint64_t version_ = 1;
    vec2 corner_{0.0f, 0.0f};
    Collider::Bounds extent_;
    std::uint32_t mark_ = 0;
};

}  // namespace engine
