#pragma once

#include <memory>
#include <vector>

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

// Told when an owner it watches comes to its end, so that it can drop what it holds for it.
class LifetimeListener {
public:
    virtual ~LifetimeListener() = default;
    virtual void OwnerEnded() = 0;
};

// Anything that can own a subscription: it exposes its lifetime.
class LifetimeOwner {
public:
    virtual ~LifetimeOwner() = default;
    std::weak_ptr<const void> lifetimeWatch() const { return lifetime_.watch(); }

    // The listener is told once, after this owner's lifetime has ended; it is held weakly, so
    // it may go first, and a listener already waiting is not added again.
    void TellWhenEnded(const std::shared_ptr<LifetimeListener>& listener) const {
        std::erase_if(listeners_, [](const auto& waiting) { return waiting.expired(); });
        for (const auto& waiting : listeners_) {
            if (waiting.lock() == listener) return;
        }
        listeners_.push_back(listener);
    }

protected:
    void EndLifetime() {
        lifetime_.End();
        const auto listeners = std::move(listeners_);
        listeners_.clear();
        for (const auto& waiting : listeners) {
            if (const auto listener = waiting.lock()) listener->OwnerEnded();
        }
    }

private:
    Lifetime lifetime_;
    mutable std::vector<std::weak_ptr<LifetimeListener>> listeners_;
};

}  // namespace engine
