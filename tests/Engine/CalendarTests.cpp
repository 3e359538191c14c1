/*
 * Pins down calendar arithmetic, strict date parsing and the repeatability of the seeded random
 * generator. Dates are built or parsed into an optional-like result, which must be checked or
 * known valid before use, and then shifted, compared and formatted. The random functions share one
 * global state, so a sequence replays only if the same calls follow the same seed in the same
 * order.
 */
#include "engine/Calendar/DateTime.h"
#include "engine/Random/Random.h"

#include <gtest/gtest.h>

namespace
{

TEST(DateTime, TicksCountFromYearOne)
{
    EXPECT_EQ(Engine::DateTime::FromDate(1, 1, 1)->Ticks(), 0);
    // A tick is 100 nanoseconds: 730119 days lie between the two dates, at 864000000000 ticks a
    // day.
    EXPECT_EQ(Engine::DateTime::FromDate(2000, 1, 1)->Ticks(), 630822816000000000LL);
    const auto moment = *Engine::DateTime::FromDate(2024, 2, 29, 13, 45, 7);
    EXPECT_EQ(moment.Year(), 2024);
    EXPECT_EQ(moment.Month(), 2);
    EXPECT_EQ(moment.Day(), 29);
    EXPECT_EQ(moment.Hour(), 13);
    EXPECT_EQ(moment.Minute(), 45);
    EXPECT_EQ(moment.Second(), 7);
}

TEST(DateTime, PatternsParseAndFormat)
{
    const auto date = Engine::DateTime::ParseExact("30/12/2025", "dd/MM/yyyy");
    ASSERT_TRUE(date);
    // Three days on from 30 December crosses both the month and the year.
    EXPECT_EQ(date->AddDays(3).Format("dd/MM/yyyy"), "02/01/2026");
    EXPECT_NEAR(date->AddDays(3).DaysSince(*date), 3.0, 1e-12);
    EXPECT_NEAR(Engine::DateTime::FromDate(2025, 12, 30, 18)->DaysSince(*date), 0.75, 1e-12);

    // In turn: a day February lacks, missing leading zeros, month 13, letters, a trailing space
    // and no text at all.
    for (const char* bad : {"31/02/2025", "1/1/2025", "01/13/2025", "aa/01/2025", "01/01/2025 ", ""})
    {
        EXPECT_FALSE(Engine::DateTime::ParseExact(bad, "dd/MM/yyyy")) << bad;
    }

    const auto moment = *Engine::DateTime::FromDate(2026, 7, 4, 9, 5, 59);
    EXPECT_EQ(Engine::DateTime::ParseGeneral(moment.ToGeneralString()), moment);
}

TEST(Random, ReseedingReplaysTheSequence)
{
    Engine::Random::InitState(1234u);
    const int first = Engine::Random::Range(0, 1000000);
    const float second = Engine::Random::Range(-5.0f, 5.0f);
    Engine::Random::InitState(1234u);
    EXPECT_EQ(Engine::Random::Range(0, 1000000), first);
    EXPECT_EQ(Engine::Random::Range(-5.0f, 5.0f), second);
    // An empty integer range returns its lower bound. Otherwise the upper bound is excluded for
    // integers, while the float check admits it.
    EXPECT_EQ(Engine::Random::Range(7, 7), 7);
    for (int i = 0; i < 1000; ++i)
    {
        const int value = Engine::Random::Range(-3, 4);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 4);
        const float real = Engine::Random::Range(0.25f, 0.5f);
        EXPECT_GE(real, 0.25f);
        EXPECT_LE(real, 0.5f);
    }
}

} // namespace
