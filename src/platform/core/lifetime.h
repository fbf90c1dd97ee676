#pragma once

#include <memory>

namespace engine {

// A token that expires when its owner is destroyed; subscriptions and callbacks hold a
// weak view of it so that nothing reaches a dead object.
class Lifetime {
public:
    Lifetime() : alive_(std::make_shared<char>()) {}
    std::weak_ptr<const void> watch() const { return alive_; }
    void End() { alive_.reset(); }
    bool alive() const { return alive_ != nullptr; }

private:
    std::shared_ptr<char> alive_;
};

// Anything that can own a subscription: it exposes its lifetime.
class LifetimeOwner {
public:
    virtual ~LifetimeOwner() = default;
    std::weak_ptr<const void> lifetimeWatch() const { return lifetime_.watch(); }

protected:
    void EndLifetime() { lifetime_.End(); }

private:
    Lifetime lifetime_;
};

}  // namespace engine
