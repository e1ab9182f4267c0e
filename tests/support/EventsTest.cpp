/*
 * Checks what an event does when its list of handlers changes while it is being raised, and who
 * owns a subscription. A ScopedConnection ends its subscription when it is disconnected or
 * destroyed, and moving it hands the subscription on. The cases rely on handlers running in the
 * order they were connected.
 */
#include "support/Events.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Brindlemoor {
namespace {

TEST(Events, HandlerThatDisconnectsAnotherDuringRaiseStopsItAtOnce) {
    Event<int> event;
    int secondCalls = 0;
    // Declared before the first handler, whose lambda holds it by reference and fills its role
    // only once it is assigned below.
    ScopedConnection second;
    ScopedConnection first = event.Connect([&](int) { second.Disconnect(); });
    second = event.Connect([&](int) { ++secondCalls; });
    event.Raise(1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(event.HandlerCount(), 1U);
}

TEST(Events, SubscriberDestroyedDuringRaiseIsNotCalledAndNothingDangles) {
    struct Subscriber {
        ScopedConnection Connection;
        int* Calls;
    };
    Event<> event;
    int calls = 0;
    auto victim = std::make_unique<Subscriber>(Subscriber{{}, &calls});
    // Connected before the victim's handler so that it runs first. Destroying the victim destroys
    // its connection too; were its handler still called, it would read through a dangling raw
    // pointer. On the second raise the reset finds an empty pointer and does nothing.
    ScopedConnection killer = event.Connect([&] { victim.reset(); });
    victim->Connection = event.Connect([raw = victim.get()] { ++*raw->Calls; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 0);
}

TEST(Events, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
    Event<> event;
    int lateCalls = 0;
    std::optional<ScopedConnection> late;
    ScopedConnection adder = event.Connect([&] {
        // Without this check the second raise would connect a fresh handler in place of the one
        // that is due to run.
        if (!late) {
            late = event.Connect([&] { ++lateCalls; });
        }
    });
    event.Raise();
    EXPECT_EQ(lateCalls, 0);
    event.Raise();
    EXPECT_EQ(lateCalls, 1);
}

TEST(Events, ConnectionsOutliveTheirEventAndEndWithTheirOwner) {
    ScopedConnection survivor;
    {
        Event<> event;
        survivor = event.Connect([] {});
        Connections bag;
        int calls = 0;
        bag += event.Connect([&] { ++calls; });
        bag.Clear();
        event.Raise();
        EXPECT_EQ(calls, 0);
    }
    // The event is already destroyed here, so disconnecting must not touch it.
    survivor.Disconnect();
    EXPECT_FALSE(survivor.IsConnected());
}

TEST(Events, MovedConnectionKeepsTheSubscriptionAlive) {
    Event<> event;
    int calls = 0;
    ScopedConnection moved;
    {
        ScopedConnection original = event.Connect([&] { ++calls; });
        moved = std::move(original);
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Brindlemoor
