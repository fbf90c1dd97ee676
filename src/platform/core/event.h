#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/core/lifetime.h"

namespace engine {

// A static event: subscribers are called synchronously in subscription order. Every
// subscription is tied to its owner and dropped once the owner is destroyed. Subscriptions
// made during a raise are first called by the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const LifetimeOwner& owner, Handler handler) {
        entries_.push_back({owner.lifetimeWatch(), &owner, std::move(handler), false});
    }

    template <class Owner>
    void Subscribe(Owner& owner, void (Owner::*method)(Args...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    // Removes every subscription of this owner.
    void Unsubscribe(const LifetimeOwner& owner) {
        for (auto& entry : entries_) {
            if (entry.owner == &owner) entry.removed = true;
        }
        Compact();
    }

    // Calls every live subscriber; an event with no subscribers does nothing.
    // A handler that throws ends the raise; the exception reaches the raiser.
    void Raise(Args... args) {
        RaiseGuard guard(*this);
        const auto count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto& entry = entries_[i];
            if (entry.removed || entry.life.expired()) continue;
            entry.handler(args...);
        }
    }

    void Clear() {
        for (auto& entry : entries_)
            entry.removed = true;
        Compact();
    }

    // The number of live subscriptions.
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& entry : entries_)
            n += (!entry.removed && !entry.life.expired()) ? 1 : 0;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        std::weak_ptr<const void> life;
        const LifetimeOwner* owner;
        Handler handler;
        bool removed;
    };

    struct RaiseGuard {
        explicit RaiseGuard(Event& e) : event(e) { ++event.raising_; }
        ~RaiseGuard() {
            --event.raising_;
            event.Compact();
        }
        Event& event;
    };

    // Entries are only erased outside a raise, so a running handler is never moved.
    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed || e.life.expired(); });
    }

    std::deque<Entry> entries_;
    int raising_ = 0;
};

// An event whose raise calls every subscriber and then empties the subscriber list, so a
// user subscribes again before every request whose result it wants.
template <class... Args>
class OneShotEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    void Subscribe(const LifetimeOwner& owner, Handler handler) {
        event_.Subscribe(owner, std::move(handler));
    }
    template <class Owner>
    void Subscribe(Owner& owner, void (Owner::*method)(Args...)) {
        event_.Subscribe(owner, method);
    }
    void Raise(Args... args) {
        event_.Raise(args...);
        event_.Clear();
    }
    void Clear() { event_.Clear(); }
    std::size_t size() const { return event_.size(); }
    bool empty() const { return event_.empty(); }

private:
    Event<Args...> event_;
};

}  // namespace engine
