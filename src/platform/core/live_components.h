#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/game_object.h"

namespace engine {

// The components of one kind that exist, in the order a scan of the world's objects meets
// them (objects in creation order, an object's components in the order they were attached),
// so that a pass each frame need not look through every object for them.
template <class T>
class LiveComponents {
public:
    void Add(T& component) {
        const auto at = std::upper_bound(
            items_.begin(), items_.end(), SequenceOf(&component),
            [](std::uint64_t sequence, const T* item) { return sequence < SequenceOf(item); });
        items_.insert(at, &component);
    }

    void Remove(T& component) {
        const auto [from, to] = std::equal_range(items_.begin(), items_.end(), &component, Before);
        if (const auto found = std::find(from, to, &component); found != to) items_.erase(found);
    }

    const std::vector<T*>& items() const { return items_; }

private:
    static std::uint64_t SequenceOf(const T* component) {
        return component->gameObject().sequence();
    }
    static bool Before(const T* a, const T* b) { return SequenceOf(a) < SequenceOf(b); }

    std::vector<T*> items_;
};

}  // namespace engine
