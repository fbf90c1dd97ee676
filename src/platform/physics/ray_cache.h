#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/core/math.h"
#include "platform/physics/collider_grid.h"

namespace engine {

// Answers of recent ray casts, each kept with the grid cells it looked at and their stamp. Many
// rays are cast again and again from blocks that do not move (a pass checking its neighbour
// every step), and most of the world stays unchanged between two of them.
class RayCache {
public:
    struct Key {
        vec3 origin;
        vec3 direction;
        float length;
        std::uint32_t mask;
    };
    struct Answer {
        // Null when nothing was hit.
        Collider* collider;
        vec3 point;
        float distance;
    };

    // The kept answer to this ray, if the cells it looked at are stamped as they were then.
    const Answer* Find(const Key& key, const ColliderGrid& grid) const {
        const Slot& slot = slots_[SlotOf(key)];
        if (slot.stamp == 0 || !SameKey(slot.key, key)) return nullptr;
        return grid.Stamp(slot.watch) == slot.stamp ? &slot.answer : nullptr;
    }

    // The stamp must have been read before the answer was worked out.
    void Keep(const Key& key, const ColliderGrid::Watch& watch, std::uint64_t stamp,
              const Answer& answer) {
        slots_[SlotOf(key)] = {key, watch, stamp, answer};
    }

private:
    static constexpr int kSlotBits = 8;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
    struct Slot {
        Key key{};
        ColliderGrid::Watch watch;
        // Zero is no grid's stamp: an empty slot answers nothing.
        std::uint64_t stamp = 0;
        Answer answer{};
    };

    // Bit for bit: a ray equal in value but not in bits (0 and -0) is just cast again.
    static bool SameKey(const Key& a, const Key& b) {
        return std::memcmp(&a, &b, sizeof(Key)) == 0;
    }

    // A few independent products of the words that differ most between rays; the key is
    // compared whole anyway.
    static std::size_t SlotOf(const Key& key) {
        auto word = [](const float& f) {
            std::uint32_t w;
            std::memcpy(&w, &f, sizeof w);
            return w;
        };
        const std::uint32_t h =
            word(key.origin.x) * 0x9E3779B1u ^ word(key.origin.y) * 0x85EBCA77u ^
            word(key.origin.z) * 0xC2B2AE3Du ^ word(key.direction.x) * 0x27D4EB2Fu ^
            word(key.direction.z) * 0x165667B1u;
        return h >> (32 - kSlotBits);
    }

    std::array<Slot, kSlots> slots_{};
};

}  // namespace engine
