#pragma once

#include <memory>

namespace engine {

// A reference to an object or component that reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : target_(target), life_(target ? target->lifetimeWatch() : std::weak_ptr<const void>{}) {}
    Ref(T& target) : Ref(&target) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
