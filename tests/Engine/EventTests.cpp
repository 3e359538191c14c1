#include "engine/Core/Event.h"

#include <gtest/gtest.h>

TEST(Event, Placeholder)
{
    Engine::Event<int> event;
    int seen = 0;
    auto subscription = event.Subscribe([&seen](int value) { seen = value; });
    event.Invoke(3);
    EXPECT_EQ(seen, 3);
}
