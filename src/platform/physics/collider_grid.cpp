#include "platform/physics/collider_grid.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// A collider is filed in the cells its box, shrunk by this, meets, and a query looks in the
// cells its box, grown by this, meets: boxes that meet still share a cell, and a block that
// ends exactly on cell edges is filed in one cell.
constexpr float kEdge = 1e-3f;

}  // namespace

ColliderGrid::ColliderGrid()
    : cells_(kCells * kCells),
      versions_(kCells * kCells, 0),
      extent_{vec3(std::numeric_limits<float>::max()), vec3(std::numeric_limits<float>::lowest())} {
}

void ColliderGrid::Align(vec2 corner) {
    if (corner == corner_) return;
    std::vector<Collider*> filed;
    Query(Collider::Bounds{extent_.min, extent_.max},
          [&filed](Collider& c, const Collider::Bounds&) { filed.push_back(&c); });
    for (Collider* c : filed)
        Remove(*c);
    corner_ = corner;
    for (Collider* c : filed)
        Insert(*c);
}

// Rounds down; callers clamp the result to the grid, and std::floor is a library call on
// the baseline instruction set.
int ColliderGrid::FloorToCell(float v) {
    constexpr float kFar = 1e6f;
    const float clamped = std::clamp(v, -kFar, kFar);
    const int truncated = static_cast<int>(clamped);
    return truncated - (clamped < static_cast<float>(truncated) ? 1 : 0);
}

int ColliderGrid::CellX(float x) const {
    return FloorToCell(x - corner_.x) + kHalf;
}

int ColliderGrid::CellZ(float z) const {
    return FloorToCell(z - corner_.y) + kHalf;
}

ColliderGrid::CellRange ColliderGrid::QueryRange(const Collider::Bounds& box) const {
    return {std::max(0, CellX(box.min.x - kEdge)), std::min(kCells - 1, CellX(box.max.x + kEdge)),
            std::max(0, CellZ(box.min.z - kEdge)), std::min(kCells - 1, CellZ(box.max.z + kEdge))};
}

ColliderGrid::CellRange ColliderGrid::FilingRange(const Collider::Bounds& box) const {
    // A box thinner than the edge allowance is filed by its centre.
    const vec3 mid = (box.min + box.max) * 0.5f;
    return {CellX(std::min(box.min.x + kEdge, mid.x)), CellX(std::max(box.max.x - kEdge, mid.x)),
            CellZ(std::min(box.min.z + kEdge, mid.z)), CellZ(std::max(box.max.z - kEdge, mid.z))};
}

void ColliderGrid::Grow(const Collider::Bounds& b) {
    const vec3 lo = glm::min(extent_.min, b.min);
    const vec3 hi = glm::max(extent_.max, b.max);
    if (lo == extent_.min && hi == extent_.max) return;
    extent_ = {lo, hi};
    ++version_;
}

void ColliderGrid::Insert(Collider& c) {
    const Collider::Bounds b = c.worldBounds();
    Grow(b);
    const CellRange r = FilingRange(b);
    const bool inside = r.x0 >= 0 && r.z0 >= 0 && r.x1 < kCells && r.z1 < kCells;
    const bool small = r.x1 - r.x0 < kLargeSpan && r.z1 - r.z0 < kLargeSpan;
    c.gridRange_ = {r.x0, r.x1, r.z0, r.z1};
    c.inLarge_ = !inside || !small;
    if (c.inLarge_) {
        large_.push_back({&c, b, false});
        ++version_;
        return;
    }
    const bool spans = r.x0 != r.x1 || r.z0 != r.z1;
    for (int z = r.z0; z <= r.z1; ++z) {
        for (int x = r.x0; x <= r.x1; ++x) {
            cells_[Index(x, z)].push_back({&c, b, spans});
            ++versions_[Index(x, z)];
        }
    }
}

void ColliderGrid::Remove(Collider& c) {
    auto same = [&c](const Entry& e) { return e.collider == &c; };
    if (c.inLarge_) {
        std::erase_if(large_, same);
        ++version_;
        return;
    }
    const auto& r = c.gridRange_;
    for (int z = r[2]; z <= r[3]; ++z) {
        for (int x = r[0]; x <= r[1]; ++x) {
            std::erase_if(cells_[Index(x, z)], same);
            ++versions_[Index(x, z)];
        }
    }
}

void ColliderGrid::Refile(Collider& c) {
    const Collider::Bounds b = c.worldBounds();
    const CellRange r = FilingRange(b);
    if (c.inLarge_ || c.gridRange_ != std::array{r.x0, r.x1, r.z0, r.z1}) {
        Remove(c);
        Insert(c);
        return;
    }
    // Still in the same cells, as a body usually is after a step: only the bounds change.
    Grow(b);
    for (int z = r.z0; z <= r.z1; ++z) {
        for (int x = r.x0; x <= r.x1; ++x) {
            for (Entry& e : cells_[Index(x, z)]) {
                if (e.collider == &c) e.bounds = b;
            }
            ++versions_[Index(x, z)];
        }
    }
}

void ColliderGrid::Touch(const Collider& c) {
    if (c.inLarge_) {
        ++version_;
        return;
    }
    const auto& r = c.gridRange_;
    for (int z = r[2]; z <= r[3]; ++z) {
        for (int x = r[0]; x <= r[1]; ++x)
            ++versions_[Index(x, z)];
    }
}

}  // namespace engine
