/*
 * Checks the rules by which a date, the harbour's tables and the library become the wind, weather
 * and current of a day and of its four sub-periods. Draws are seeded from the date, so the tests
 * look for exact repeats and sample many days for ranges and bounds instead of expecting
 * particular random values. The day's weather limits the day's wind, and a sub-period then either
 * varies around that wind or, under another weather, gets its own. Inputs are changed in mid-test
 * through the fixture, which is rebuilt for each test.
 */
#include "WindFixture.h"
#include "engine/Calendar/DateTime.h"
#include "engine/Math/Mathf.h"
#include "game/Gameplay/LevelDate.h"
#include "game/Gameplay/VoyageDay.h"

#include <map>
#include <set>

namespace Brelto::Tidewake::Tests
{

using Gameplay::NauticalController;
using Gameplay::VoyageDay;

TEST(VoyageDaySeed, IsTheLowBitsOfTheMidnightTicksAndSubSeedsWrap)
{
    const auto date = *Engine::DateTime::FromDate(2024, 3, 15);
    const auto expected = static_cast<std::uint32_t>(static_cast<std::uint64_t>(date.Ticks()) & 0xFFFFFFFFu);
    EXPECT_EQ(VoyageDay::SeedOf(date), expected);
    EXPECT_EQ(VoyageDay::SeedOf(*Engine::DateTime::FromDate(2024, 3, 15, 23, 59, 59)), expected);
    EXPECT_NE(VoyageDay::SeedOf(date.AddDays(1)), expected);

    VoyageDay day;
    // One below the largest 32-bit value, so adding 1 reaches the maximum, 2 wraps to 0 and 3
    // gives 1.
    day.m_DaySeed = 0xFFFFFFFEu;
    EXPECT_EQ(day.SubSeed(1), 0xFFFFFFFFu);
    EXPECT_EQ(day.SubSeed(2), 0u);
    EXPECT_EQ(day.SubSeed(3), 1u);
}

TEST(VoyageDaySeed, TutorialDaysAreTheFirstDaysOfTheAccount)
{
    const auto account = *Engine::DateTime::FromDate(2024, 1, 1);
    // The age of the account decides, not the offset alone. Offset 6 is the seventh and last
    // tutorial day of 7; a saved date five days on plus offset 2 also makes 7 and is past it.
    EXPECT_TRUE(VoyageDay::Of(account, account, 6, 7).m_IsTutorial);
    EXPECT_FALSE(VoyageDay::Of(account, account, 7, 7).m_IsTutorial);
    EXPECT_FALSE(VoyageDay::Of(account.AddDays(5), account, 2, 7).m_IsTutorial);
}

using WindModel = WindFixture;

TEST_F(WindModel, DrawsAreRepeatableAndMoveWithTheSavedDate)
{
    std::vector<int> powers;
    std::vector<float> angles;
    std::vector<std::string> weathers;
    for (int day = 0; day < 10; ++day)
    {
        powers.push_back(m_Nautical->GetNauticalPower(day));
        angles.push_back(m_Nautical->GetSubNauticalAngle(day, 2));
        weathers.push_back(m_Weather->GetSubWeather(day, 1)->m_Name);
        // Other draws ran since the first reading, so an equal value shows that no draw uses up
        // random state belonging to another.
        EXPECT_EQ(m_Nautical->GetNauticalPower(day), powers.back());
        EXPECT_EQ(m_Nautical->GetSubNauticalAngle(day, 2), angles.back());
        EXPECT_EQ(m_Current->GetSubCurrent(day, 3).m_Power, m_Current->GetSubCurrent(day, 3).m_Power);
    }
    // Sailing one day later shifts the whole sequence by one day.
    SetDates("16/03/2024", "01/01/2020");
    // Stops at nine because offset 8 from 16 March is offset 9 from 15 March, the last day
    // recorded.
    for (int day = 0; day < 9; ++day)
    {
        EXPECT_EQ(m_Nautical->GetNauticalPower(day), powers[static_cast<std::size_t>(day + 1)]);
        EXPECT_EQ(m_Nautical->GetSubNauticalAngle(day, 2), angles[static_cast<std::size_t>(day + 1)]);
        EXPECT_EQ(m_Weather->GetSubWeather(day, 1)->m_Name, weathers[static_cast<std::size_t>(day + 1)]);
    }
    // A constant power would pass the comparisons above, so at least two different values are
    // required.
    EXPECT_GT(std::set<int>(powers.begin(), powers.end()).size(), 1u);
}

TEST_F(WindModel, DayPowerLiesInTheRangeItsWeatherAllows)
{
    std::set<std::string> seen;
    for (int day = 0; day < 400; ++day)
    {
        const int power = m_Nautical->GetNauticalPower(day);
        const auto weather = m_Weather->GetRandomWeather(day);
        seen.insert(weather->m_Name);
        // With 10;30 the span is 20, so Mixed allows 15 to 25 and Storm 20 to 30. The upper end is
        // exclusive, except when both ends round to the same power and leave only that one.
        const int lowest = 10 + Engine::Mathf::RoundToIntHalfEven(weather->m_PowerMinRatio * 20.0f);
        const int highest = 10 + Engine::Mathf::RoundToIntHalfEven(weather->m_PowerMaxRatio * 20.0f);
        EXPECT_GE(power, lowest) << "day " << day;
        if (highest > lowest)
        {
            EXPECT_LT(power, highest) << "day " << day;
        }
        EXPECT_EQ(m_Nautical->GetRandomNautical(day).m_Power, power);
    }
    // Difficulty 2 draws its weather from {Mixed, Storm}.
    EXPECT_EQ(seen, (std::set<std::string>{"Mixed", "Storm"}));
}

TEST_F(WindModel, EqualRatiosGiveAnExactPowerRoundedHalfToEven)
{
    // Difficulty 0 makes Calm the weather of the day, the one whose ratios are changed below.
    SetTables("10;30", "0");
    // The object was created non-const in MakeWeather, so writing through the cast is defined, and
    // the library sees the change because it holds the same object.
    auto& calm = const_cast<Gameplay::WeatherScriptableObject&>(*m_Calm);
    // 0.125 of 20 is 2.5, which rounds to the even 2 and gives 12, where rounding up would give
    // 13. 0.375 gives 7.5, rounded to 8, hence 18.
    for (const auto& [ratio, expected] : {std::pair{0.125f, 12}, std::pair{0.375f, 18}, std::pair{0.5f, 20}})
    {
        calm.m_PowerMinRatio = calm.m_PowerMaxRatio = ratio;
        for (int day = 0; day < 5; ++day)
        {
            EXPECT_EQ(m_Nautical->GetNauticalPower(day), expected) << "ratio " << ratio;
        }
    }
}

TEST_F(WindModel, TutorialDaysIgnoreTheTablesAndUseTheTutorialWeather)
{
    // The account is two days old on the saved date, so offsets 0 to 4 are ages 2 to 6, and offset
    // 5 reaches 7, the first ordinary day.
    SetDates("03/01/2020", "01/01/2020");
    for (int day = 0; day < 5; ++day)
    {
        EXPECT_EQ(m_Weather->GetRandomWeather(day), m_TutorialFair);
        for (int sub = 0; sub < 4; ++sub)
        {
            EXPECT_EQ(m_Weather->GetSubWeather(day, sub), m_TutorialFair);
        }
        const int power = m_Nautical->GetNauticalPower(day);
        EXPECT_GE(power, 0);
        EXPECT_LT(power, 40);
        const float deviation =
            m_Nautical->GetNauticalDirection(day) - Gameplay::LevelDestination::GetAngleDirection();
        EXPECT_LE(std::fabs(deviation), 5.0f);
    }
    EXPECT_NE(m_Weather->GetRandomWeather(5), m_TutorialFair);
}

TEST_F(WindModel, WindBandsSelectThePresets)
{
    // A threshold belongs to the band above it: 9 is band 0, 10 is band 1. Negative and very high
    // powers end in the first and last band, so the result can index the four presets.
    for (const auto& [power, band] : {std::pair{9, 0}, std::pair{10, 1}, std::pair{29, 2}, std::pair{30, 3},
                                      std::pair{95, 3}, std::pair{-4, 0}})
    {
        EXPECT_EQ(NauticalController::GetNauticalBand(power, m_Library->m_NauticalPowers), band) << power;
    }
}

TEST_F(WindModel, SubPeriodWindFollowsTheDayOrItsOwnWeather)
{
    const int offset = m_Library->m_NauticalPowerOffset;
    int sameWeather = 0;
    int otherWeather = 0;
    for (int day = 0; day < 200; ++day)
    {
        const auto dayWeather = m_Weather->GetRandomWeather(day);
        const int dayPower = m_Nautical->GetNauticalPower(day);
        // Started afresh for each day, because sub-periods share a wind only within the same day.
        std::map<const Gameplay::WeatherScriptableObject*, int> powerOfWeather;
        for (int sub = 0; sub < 4; ++sub)
        {
            const auto subWeather = m_Weather->GetSubWeather(day, sub);
            const auto nautical = m_Nautical->GetSubNautical(day, sub);
            ASSERT_NE(nautical.m_Preset, nullptr);
            EXPECT_EQ(
                nautical.m_Preset,
                m_Library->m_NauticalScriptableObjects[static_cast<std::size_t>(
                    NauticalController::GetNauticalBand(nautical.m_Power, m_Library->m_NauticalPowers))]);
            if (subWeather == dayWeather)
            {
                ++sameWeather;
                EXPECT_LE(std::abs(nautical.m_Power - dayPower), offset);
            }
            else
            {
                ++otherWeather;
                // Drawn with the day seed: sub-periods sharing a weather share their wind.
                const auto [found, inserted] = powerOfWeather.emplace(subWeather.get(), nautical.m_Power);
                // emplace keeps the first power stored for a weather, so a repeated weather is
                // compared with its earlier sub-period.
                EXPECT_EQ(found->second, nautical.m_Power);
            }
        }
    }
    // Both cases must occur among the 800 sub-periods, or one set of checks would pass without
    // having run.
    EXPECT_GT(sameWeather, 0);
    EXPECT_GT(otherWeather, 0);
}

TEST_F(WindModel, DirectionJitterAroundTheDayReachesItsBounds)
{
    const float course = Gameplay::LevelDestination::GetAngleDirection();
    std::set<int> windJitters;
    std::set<int> currentJitters;
    for (int day = 0; day < 1500; ++day)
    {
        const float dayAngle = m_Nautical->GetNauticalDirection(day);
        EXPECT_LE(std::fabs(dayAngle - course), 60.0f);
        const float dayCurrent = m_Current->GetCurrentDirection(day);
        EXPECT_GE(dayCurrent, -180.0f);
        EXPECT_LE(dayCurrent, 180.0f);
        for (int sub = 0; sub < 4; ++sub)
        {
            // Sub-period angles are relative to the boat, with the course at 90 degrees. A day
            // wind of 200 on a course of 200 becomes 200 - 110 = 90, and what remains after
            // subtracting it is the jitter.
            const float boatFrame = dayAngle - (course - 90.0f);
            windJitters.insert(
                static_cast<int>(std::lround(m_Nautical->GetSubNauticalAngle(day, sub) - boatFrame)));
            currentJitters.insert(
                static_cast<int>(std::lround(m_Current->GetSubCurrentAngle(day, sub) - dayCurrent)));
        }
    }
    // The sets are ordered, so their ends are the extremes of 6000 samples. The wind's upper bound
    // is exclusive and stops at 44, while the current reaches 45.
    EXPECT_EQ(*windJitters.begin(), -45);
    EXPECT_EQ(*windJitters.rbegin(), 44);
    EXPECT_EQ(*currentJitters.begin(), -45);
    EXPECT_EQ(*currentJitters.rbegin(), 45);
}

TEST_F(WindModel, CurrentsStayInTheirBoundsAndTheStrongestShowTheStrongestBand)
{
    for (int day = 0; day < 300; ++day)
    {
        const float power = m_Current->GetCurrentPower(day);
        EXPECT_GE(power, m_Library->m_CurrentPowerMin);
        EXPECT_LE(power, m_Library->m_CurrentPowerMax);
        for (int sub = 0; sub < 4; ++sub)
        {
            const auto current = m_Current->GetSubCurrent(day, sub);
            EXPECT_GE(current.m_Power, power - m_Library->m_CurrentPowerOffset);
            EXPECT_LE(current.m_Power, power + m_Library->m_CurrentPowerOffset);
        }
    }
    using Gameplay::CurrentController;
    const auto& thresholds = m_Library->m_CurrentThresholds;
    // The last argument is the number of presets. 6.5 passes all three thresholds and would be
    // band 3, but with three presets it is held at 2, the last valid index.
    EXPECT_EQ(CurrentController::GetCurrentBand(1.9f, thresholds, 3), 0);
    EXPECT_EQ(CurrentController::GetCurrentBand(4.0f, thresholds, 3), 2);
    EXPECT_EQ(CurrentController::GetCurrentBand(6.5f, thresholds, 3), 2);
    EXPECT_EQ(CurrentController::GetCurrentBand(6.5f, thresholds, 4), 3);
}

TEST_F(WindModel, UnknownAreaReadsTheFirstLineOfTheTables)
{
    // Gentle is the first line, so its values answer for an unknown name. Case matters: "windy" is
    // unknown too and gets 0 instead of 2. Months count from 1 to 12.
    EXPECT_EQ(Game::NauticalCsvHelper::GetNauticalPowerDataWithLocationMonth("Nowhere", 5),
              std::make_pair(2, 8));
    EXPECT_EQ(Game::NauticalCsvHelper::GetNauticalPowerDataWithLocationMonth("Windy", 12),
              std::make_pair(10, 30));
    EXPECT_EQ(Game::NauticalCsvHelper::GetNauticalDirectionDifficulty("windy", 1), 0);
    EXPECT_EQ(Game::NauticalCsvHelper::GetNauticalDirectionDifficulty("Windy", 1), 2);
}

} // namespace Brelto::Tidewake::Tests
