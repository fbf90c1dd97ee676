#pragma once

#include <cstdint>
#include <cstring>

#include "platform/core/math.h"
#include "platform/physics/collider_grid.h"

namespace engine {

class Collider;
class PhysicsWorld;

// The answer to a ray that is cast again and again from one place (a block checking its
// neighbour every step), kept by the caster with the stamp of the grid cells it looked at.
// Physics gives it again while that stamp is unchanged; most of the world stays still between
// two casts.
struct KeptRay {
    struct Key {
        vec3 origin{0.0f};
        vec3 direction{0.0f};
        float length = 0.0f;
        std::uint32_t mask = 0;
        // Bit for bit, in two wide compares: a ray equal in value but not in bits (0 and -0)
        // is merely cast again.
        bool operator==(const Key& other) const {
            // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bits are what is meant
            return std::memcmp(this, &other, sizeof(Key)) == 0;
        }
    };
    static_assert(sizeof(Key) == 2 * sizeof(vec3) + sizeof(float) + sizeof(std::uint32_t),
                  "a key has no padding, so comparing its bytes compares its members");
    struct Answer {
        // Null when nothing was hit.
        Collider* collider = nullptr;
        vec3 point{0.0f};
        float distance = 0.0f;
    };

    // Null until the first cast.
    const PhysicsWorld* world = nullptr;
    std::uint64_t stamp = 0;
    Key key;
    // Whether the ray looked at few enough cells to be kept at all.
    bool kept = false;
    ColliderGrid::Watch watch;
    Answer answer;
};

}  // namespace engine
