/*
 * Fixes the rules for subscribing to an event, firing it and letting go. Subscribing returns a
 * handle that owns the registration, so resetting it or leaving its scope removes the handler.
 * Handlers may change the subscriptions while the event fires, and a handle may outlive its event.
 */
#include "engine/Core/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

TEST(Event, HandlersRunInSubscriptionOrderAndStopWhenTheirHandleIsDropped)
{
    Engine::Event<int> event;
    std::vector<std::string> calls;
    auto first = event.Subscribe([&](int value) { calls.push_back("first " + std::to_string(value)); });
    auto second = event.Subscribe([&](int value) { calls.push_back("second " + std::to_string(value)); });
    event.Invoke(1);
    second.Reset();
    event.Invoke(2);
    {
        auto scoped = event.Subscribe([&](int) { calls.push_back("scoped"); });
        event.Invoke(3);
    }
    event.Invoke(4);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first 1", "second 1", "first 2", "first 3", "scoped", "first 4"}));
}

TEST(Event, FiresOnASnapshotAndSkipsHandlersRemovedMeanwhile)
{
    Engine::Event<> event;
    std::vector<std::string> calls;
    Engine::Subscription late;
    Engine::Subscription victim;
    auto adder = event.Subscribe(
        [&]
        {
            calls.push_back("adder");
            late = event.Subscribe([&] { calls.push_back("late"); });
            victim.Reset();
        });
    victim = event.Subscribe([&] { calls.push_back("victim"); });
    // The new handler is not in the snapshot, so it waits for a later call; the victim is in it,
    // but is checked again before its turn and skipped.
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    // Dropping the first late handler leaves the adder alone for the second round, where it
    // subscribes a fresh one that again does not run.
    late.Reset();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
}

TEST(Event, RemovalByOwnerAndSurvivingTheEvent)
{
    auto event = std::make_unique<Engine::Event<>>();
    int owner = 0;
    int other = 0;
    int count = 0;
    // The owner is only an address used as a tag, so the integers' values play no part.
    auto a = event->Subscribe([&] { ++count; }, &owner);
    auto b = event->Subscribe([&] { ++count; }, &owner);
    auto c = event->Subscribe([&] { count += 10; }, &other);
    EXPECT_EQ(event->SubscriberCount(&owner), 2u);
    event->UnsubscribeOwner(&owner);
    event->Invoke();
    // Had the two owned handlers survived, the count would be 12.
    EXPECT_EQ(count, 10);
    EXPECT_FALSE(a.IsActive() && event->SubscriberCount(&owner) > 0);
    event.reset();
    // The handle outlives its event: dropping it afterwards must be harmless.
    c.Reset();
    EXPECT_FALSE(c.IsActive());
}

} // namespace
