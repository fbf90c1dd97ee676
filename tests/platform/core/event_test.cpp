/*
 * Checks who hears a raised event and in what order, and how a subscription ends: by Unsubscribe,
 * by Clear, through a one-shot raise or with the death of the subscriber. Each subscription is
 * tied to a behaviour, so destroying its object is enough to drop the handler. Listener writes
 * what it hears to the test's list, which lets one comparison cover both order and absence.
 */
#include "platform/core/event.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/host_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// A subscriber that notes each value it hears under its name.
class Listener : public engine::Behaviour {
public:
    Listener(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    void Heard(int value) { calls_.push_back(name_ + ":" + std::to_string(value)); }

private:
    // Held by reference, so the list must outlive the listener.
    Calls& calls_;
    std::string name_;
};

Listener& MakeListener(Calls& calls, const std::string& name) {
    return engine::CreateObject(name).AddComponent<Listener>(calls, name);
}

// Game events are class-wide and outlive every host.
engine::Event<int> swiped;

TEST_F(HostTest, SubscribersAreCalledInSubscriptionOrderOncePerSubscription) {
    engine::Event<int> event;
    auto& a = MakeListener(calls, "a");
    auto& b = MakeListener(calls, "b");
    event.Subscribe(a, &Listener::Heard);
    event.Subscribe(b, &Listener::Heard);
    event.Subscribe(a, &Listener::Heard);
    event.Raise(1);
    // Subscribing twice gives two calls, each in its own place in the order, so a is heard on both
    // sides of b.
    EXPECT_EQ(calls, (Calls{"a:1", "b:1", "a:1"}));
}

TEST_F(HostTest, ADestroyedSubscriberIsNeverCalled) {
    engine::Event<int> event;
    auto& gone = MakeListener(calls, "gone");
    auto& kept = MakeListener(calls, "kept");
    event.Subscribe(gone, &Listener::Heard);
    event.Subscribe(kept, &Listener::Heard);
    engine::Destroy(gone.gameObject());
    driver.Frame();
    event.Raise(2);
    EXPECT_EQ(calls, Calls{"kept:2"});
    EXPECT_EQ(event.size(), 1u);
}

// A level reload destroys hundreds of subscribers of events that may never be raised again;
// what their handlers hold must go with them.
TEST_F(HostTest, ADestroyedSubscribersHandlerIsReleasedWithoutARaise) {
    engine::Event<int> event;
    const auto held = std::make_shared<int>(0);
    auto& gone = MakeListener(calls, "gone");
    auto& kept = MakeListener(calls, "kept");
    event.Subscribe(gone, [held](int) {});
    event.Subscribe(kept, [held](int) {});
    engine::Destroy(gone.gameObject());
    driver.Frame();
    // The count starts at three: the local pointer and one copy in each handler. Losing one
    // subscriber leaves two, and losing both leaves the local pointer alone.
    EXPECT_EQ(held.use_count(), 2) << "only the kept subscriber's handler is left";
    engine::Destroy(kept.gameObject());
    driver.Frame();
    EXPECT_EQ(held.use_count(), 1);
}

// Built without the fixture, whose single host lives for the whole test; this one needs a host to
// end before the next begins.
TEST(EventTest, SubscribersOfAFinishedRunAreNeverCalled) {
    Calls calls;
    {
        engine::Host host;
        swiped.Subscribe(MakeListener(calls, "first run"), &Listener::Heard);
    }
    engine::Host host;
    swiped.Subscribe(MakeListener(calls, "second run"), &Listener::Heard);
    swiped.Raise(3);
    EXPECT_EQ(calls, Calls{"second run:3"});
    // The event outlives this test, so it is left empty for its next user.
    swiped.Clear();
}

TEST_F(HostTest, ChangesMadeDuringARaiseTakeEffectFromTheNextRaise) {
    engine::Event<int> event;
    auto& early = MakeListener(calls, "early");
    auto& late = MakeListener(calls, "late");
    auto& dropped = MakeListener(calls, "dropped");
    event.Subscribe(early, [&](int value) {
        early.Heard(value);
        // Limits the changes to the first raise; otherwise the second would subscribe late again.
        if (value == 1) {
            event.Subscribe(late, &Listener::Heard);
            event.Unsubscribe(dropped);
        }
    });
    event.Subscribe(dropped, &Listener::Heard);

    event.Raise(1);
    event.Raise(2);
    // The two changes differ in timing. The added subscriber misses raise 1 and is first heard at
    // raise 2, while the removed one, whose turn was still to come, is already skipped in raise 1.
    EXPECT_EQ(calls, (Calls{"early:1", "early:2", "late:2"}));
}

TEST_F(HostTest, AClearedEventCallsNobody) {
    engine::Event<int> event;
    // Raising with no subscribers is allowed and does nothing.
    event.Raise(0);
    event.Subscribe(MakeListener(calls, "a"), &Listener::Heard);
    event.Clear();
    event.Raise(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(event.empty());
}

TEST_F(HostTest, AOneShotEventEmptiesItselfAfterARaise) {
    engine::OneShotEvent<int> done;
    auto& a = MakeListener(calls, "a");
    auto& again = MakeListener(calls, "again");
    done.Subscribe(a, [&](int value) {
        a.Heard(value);
        // Subscribed in the middle of the raise, this handler is cleared with the rest: it hears
        // neither raise 1 nor raise 2.
        done.Subscribe(again, &Listener::Heard);
    });
    done.Subscribe(a, &Listener::Heard);

    done.Raise(1);
    EXPECT_TRUE(done.empty());
    done.Raise(2);
    EXPECT_EQ(calls, (Calls{"a:1", "a:1"}));
}

}  // namespace
