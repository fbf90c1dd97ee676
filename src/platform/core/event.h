#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/core/lifetime.h"

namespace engine {

// A static event: subscribers are called synchronously in subscription order. Every
// subscription is tied to its owner and dropped once the owner is destroyed, raised or not (at
// the latest when as many owners have gone as are left), so a long run of scenes keeps no
// handlers of their dead objects. Subscriptions made during a
// raise are first called by the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(const LifetimeOwner& owner, Handler handler) {
        subscribers_->entries.push_back({owner.lifetimeWatch(), &owner, std::move(handler), false});
        owner.TellWhenEnded(subscribers_);
    }

    template <class Owner>
    void Subscribe(Owner& owner, void (Owner::*method)(Args...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    // Removes every subscription of this owner.
    void Unsubscribe(const LifetimeOwner& owner) {
        for (auto& entry : subscribers_->entries) {
            if (entry.owner == &owner) entry.removed = true;
        }
        subscribers_->Compact();
    }

    // Calls every live subscriber; an event with no subscribers does nothing.
    // A handler that throws ends the raise; the exception reaches the raiser.
    void Raise(Args... args) {
        // Held for the raise: a handler may end the event's owner too.
        const std::shared_ptr<Subscribers> subscribers = subscribers_;
        RaiseGuard guard(*subscribers);
        const auto count = subscribers->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto& entry = subscribers->entries[i];
            if (entry.removed || entry.life.expired()) continue;
            entry.handler(args...);
        }
    }

    void Clear() {
        for (auto& entry : subscribers_->entries)
            entry.removed = true;
        subscribers_->Compact();
    }

    // The number of live subscriptions.
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& entry : subscribers_->entries)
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

    // Shared with the owners, which tell it when they end.
    struct Subscribers : LifetimeListener {
        std::deque<Entry> entries;
        int raising = 0;
        // Owners ended since the last compaction.
        std::size_t ended = 0;

        // The dead are swept once they are as many as the living: a scene's hundreds of
        // subscribers going at once cost one pass each time half of them have gone, not one
        // pass each.
        void OwnerEnded() override {
            if (++ended * 2 >= entries.size()) Compact();
        }

        // Entries are only erased outside a raise, so a running handler is never moved.
        void Compact() {
            if (raising > 0) return;
            std::erase_if(entries, [](const Entry& e) { return e.removed || e.life.expired(); });
            ended = 0;
        }
    };

    struct RaiseGuard {
        explicit RaiseGuard(Subscribers& s) : subscribers(s) { ++subscribers.raising; }
        ~RaiseGuard() {
            --subscribers.raising;
            subscribers.Compact();
        }
        Subscribers& subscribers;
    };

    std::shared_ptr<Subscribers> subscribers_ = std::make_shared<Subscribers>();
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
