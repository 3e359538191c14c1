/*
 * Checks the voyage-day seeds and the wind, weather and current draws built on them. The first two
 * tests call VoyageDay directly with fixed dates, while the others use the fixture's world and ask
 * the controllers, the CSV helper or SeaClimate for values by day offset and sub-period. Because
 * draws are seeded from the date, many tests loop over hundreds of days to meet both the limits
 * and the variety of a draw, and still give the same result on each run. Several also assert that
 * different values or both branches turned up, since a constant draw could otherwise pass.
 */
#include "WindFixture.h"
#include "engine/Calendar/DateTime.h"
#include "engine/Math/Mathf.h"
#include "game/Gameplay/LevelDate.h"
#include "game/Gameplay/SeaClimate.h"
#include "game/Gameplay/VoyageDay.h"

#include <algorithm>
#include <map>
#include <set>

namespace Brelto::Tidewake::Tests
{

using Gameplay::NauticalController;
using Gameplay::VoyageDay;

// The seed comes from midnight of the date, so 23:59:59 on the same day gives the same seed and
// the next day a different one.
TEST(VoyageDaySeed, IsTheLowBitsOfTheMidnightTicksAndSubSeedsWrap)
{
    const auto date = *Engine::DateTime::FromDate(2024, 3, 15);
    const auto expected = static_cast<std::uint32_t>(static_cast<std::uint64_t>(date.Ticks()) & 0xFFFFFFFFu);
    EXPECT_EQ(VoyageDay::SeedOf(date), expected);
    EXPECT_EQ(VoyageDay::SeedOf(*Engine::DateTime::FromDate(2024, 3, 15, 23, 59, 59)), expected);
    EXPECT_NE(VoyageDay::SeedOf(date.AddDays(1)), expected);

    VoyageDay day;
    // Starting two below the 32-bit limit shows that SubSeed adds its index with unsigned
    // wrap-around: +1 gives 0xFFFFFFFF, +2 gives 0 and +3 gives 1.
    day.m_DaySeed = 0xFFFFFFFEu;
    EXPECT_EQ(day.SubSeed(1), 0xFFFFFFFFu);
    EXPECT_EQ(day.SubSeed(2), 0u);
    EXPECT_EQ(day.SubSeed(3), 1u);
}

TEST(VoyageDaySeed, TutorialDaysAreTheFirstDaysOfTheAccount)
{
    const auto account = *Engine::DateTime::FromDate(2024, 1, 1);
    // The day offset is added to the voyage date and the result is counted from the account date.
    // With 7 tutorial days, 0 + 6 = 6 is still inside, while 0 + 7 and 5 + 2 both reach 7 and are
    // outside.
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
        // A second call has to return exactly the same value, so a draw may not depend on how many
        // draws came before it.
        EXPECT_EQ(m_Nautical->GetNauticalPower(day), powers.back());
        EXPECT_EQ(m_Nautical->GetSubNauticalAngle(day, 2), angles.back());
        EXPECT_EQ(m_Current->GetSubCurrent(day, 3).m_Power, m_Current->GetSubCurrent(day, 3).m_Power);
    }
    // Sailing one day later shifts the whole sequence by one day.
    SetDates("16/03/2024", "01/01/2020");
    // Nine days, not ten: day 8 is compared with the old entry 9, the last one recorded.
    for (int day = 0; day < 9; ++day)
    {
        EXPECT_EQ(m_Nautical->GetNauticalPower(day), powers[static_cast<std::size_t>(day + 1)]);
        EXPECT_EQ(m_Nautical->GetSubNauticalAngle(day, 2), angles[static_cast<std::size_t>(day + 1)]);
        EXPECT_EQ(m_Weather->GetSubWeather(day, 1)->m_Name, weathers[static_cast<std::size_t>(day + 1)]);
    }
    // Guards the shift check above, which a power that is the same every day would also pass.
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
        // 20 is the width of the "10;30" range. Mixed therefore allows 15 to 25 and Storm 20 to
        // 30.
        const int lowest = 10 + Engine::Mathf::RoundToIntHalfEven(weather->m_PowerMinRatio * 20.0f);
        const int highest = 10 + Engine::Mathf::RoundToIntHalfEven(weather->m_PowerMaxRatio * 20.0f);
        EXPECT_GE(power, lowest) << "day " << day;
        // The upper end is exclusive, except that equal ends give exactly that power; the strict
        // comparison would then be wrong.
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
    // Only Calm is altered below, so the exact powers rely on difficulty 0 drawing Calm on these
    // days.
    SetTables("10;30", "0");
    // The library holds this same object, so the change reaches the controllers directly. It does
    // not leak into other tests, as SetUp makes new weathers each time.
    auto& calm = const_cast<Gameplay::WeatherScriptableObject&>(*m_Calm);
    // The first two ratios land on a half: 0.125 * 20 = 2.5 rounds to 2, giving 12, and 0.375 * 20
    // = 7.5 rounds to 8, giving 18. Rounding halves up would give 13 for the first, and rounding
    // them down 17 for the second. 0.5 gives a plain 10, hence 20.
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
    // The voyage starts two days after the account was created, so offsets 0 to 4 are account days
    // 2 to 6, all within the tutorial. Offset 5 is account day 7, the first ordinary day, which
    // the last check relies on.
    SetDates("03/01/2020", "01/01/2020");
    for (int day = 0; day < 5; ++day)
    {
        EXPECT_EQ(m_Weather->GetRandomWeather(day), m_TutorialFair);
        for (int sub = 0; sub < 4; ++sub)
        {
            EXPECT_EQ(m_Weather->GetSubWeather(day, sub), m_TutorialFair);
        }
        const int power = m_Nautical->GetNauticalPower(day);
        // The tutorial range runs from 0 up to but not including 40, wider than the "10;30" that
        // the tables give for this area.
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
    // The band is the number of thresholds (10, 20, 30) at or below the power: 9 reaches none,
    // exactly 10 reaches one, 29 two and 30 three. Powers above the last threshold stay in band 3
    // and negative ones in band 0.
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
        // Made anew for each day, because the wind that sub-periods share through their weather
        // holds only within one day.
        std::map<const Gameplay::WeatherScriptableObject*, int> powerOfWeather;
        for (int sub = 0; sub < 4; ++sub)
        {
            const auto subWeather = m_Weather->GetSubWeather(day, sub);
            const auto nautical = m_Nautical->GetSubNautical(day, sub);
            ASSERT_NE(nautical.m_Preset, nullptr);
            // The preset must match the sub-period's own power, which may fall in another band
            // than the day's.
            EXPECT_EQ(
                nautical.m_Preset,
                m_Library->m_NauticalScriptableObjects[static_cast<std::size_t>(
                    NauticalController::GetNauticalBand(nautical.m_Power, m_Library->m_NauticalPowers))]);
            if (subWeather == dayWeather)
            {
                ++sameWeather;
                // A sub-period that keeps the day's weather takes the day's power and moves it by
                // at most the library's offset.
                EXPECT_LE(std::abs(nautical.m_Power - dayPower), offset);
            }
            else
            {
                ++otherWeather;
                // Drawn with the day seed: sub-periods sharing a weather share their wind.
                const auto [found, inserted] = powerOfWeather.emplace(subWeather.get(), nautical.m_Power);
                // emplace keeps the first power stored for a weather, so each later sub-period
                // with that weather is compared with the first one.
                EXPECT_EQ(found->second, nautical.m_Power);
            }
        }
    }
    // Both cases must have occurred, or one of the branches above would have checked nothing.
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
        // 60 degrees is the limit the fixture gives for difficulty 2, the Windy area's value in
        // every month.
        EXPECT_LE(std::fabs(dayAngle - course), 60.0f);
        const float dayCurrent = m_Current->GetCurrentDirection(day);
        EXPECT_GE(dayCurrent, -180.0f);
        EXPECT_LE(dayCurrent, 180.0f);
        for (int sub = 0; sub < 4; ++sub)
        {
            // Sub-period wind angles are measured from the course minus 90 degrees, so the day's
            // angle is moved into that frame before subtracting. A day wind exactly along the
            // course becomes 90.
            const float boatFrame = dayAngle - (course - 90.0f);
            // Rounding to whole degrees removes floating-point noise, so the set holds clean
            // integers whose ends can be compared exactly.
            windJitters.insert(
                static_cast<int>(std::lround(m_Nautical->GetSubNauticalAngle(day, sub) - boatFrame)));
            // The day's angle lies within -180 to 180, but a sub-period's may pass those ends. If
            // it were wrapped back, a difference of about 360 would show up here.
            currentJitters.insert(
                static_cast<int>(std::lround(m_Current->GetSubCurrentAngle(day, sub) - dayCurrent)));
        }
    }
    // The sets are ordered, so their first and last elements prove that the limits are both
    // reached and not exceeded. Wind stops at 44 because its upper end is exclusive, while the
    // current does reach 45.
    EXPECT_EQ(*windJitters.begin(), -45);
    EXPECT_EQ(*windJitters.rbegin(), 44);
    EXPECT_EQ(*currentJitters.begin(), -45);
    EXPECT_EQ(*currentJitters.rbegin(), 45);
}

TEST_F(WindModel, CurrentsStayInTheirBoundsAndTheStrongestShowTheStrongestBand)
{
    for (int day = 0; day < 300; ++day)
    {
        // The fixture loads an empty currents table, so the library's minimum and maximum apply
        // here.
        const float power = m_Current->GetCurrentPower(day);
        EXPECT_GE(power, m_Library->m_CurrentPowerMin);
        EXPECT_LE(power, m_Library->m_CurrentPowerMax);
        for (int sub = 0; sub < 4; ++sub)
        {
            const auto current = m_Current->GetSubCurrent(day, sub);
            // A sub-period is held to the day's power plus or minus the offset, so this test lets
            // it pass the library's minimum or maximum.
            EXPECT_GE(current.m_Power, power - m_Library->m_CurrentPowerOffset);
            EXPECT_LE(current.m_Power, power + m_Library->m_CurrentPowerOffset);
        }
    }
    using Gameplay::CurrentController;
    const auto& thresholds = m_Library->m_CurrentThresholds;
    // Bands count the thresholds (2, 4, 6) at or below the power, limited to the last preset. 4.0
    // reaches two of them and gives band 2; 6.5 reaches all three, which is band 3 with four
    // presets but is held to 2 with three.
    EXPECT_EQ(CurrentController::GetCurrentBand(1.9f, thresholds, 3), 0);
    EXPECT_EQ(CurrentController::GetCurrentBand(4.0f, thresholds, 3), 2);
    EXPECT_EQ(CurrentController::GetCurrentBand(6.5f, thresholds, 3), 2);
    EXPECT_EQ(CurrentController::GetCurrentBand(6.5f, thresholds, 4), 3);
}

// With a currents table, each area's currents keep to its range for the month, a section's too; two areas
// differ on the same date, and a section sails in the current of the area it is in.
TEST_F(WindModel, CurrentsFollowTheSeaAreaAndKeepToItsRange)
{
    std::vector<std::string> gentle{"Gentle"}, windy{"Windy"};
    for (int month = 0; month < 12; ++month)
    {
        // The loop index starts at 0, so 6 is the seventh cell, July, which the cases below name
        // as month 7.
        gentle.push_back(month == 6 ? "0.1;0.3" : "0.2;0.8");
        windy.push_back("2;4");
    }
    Game::NauticalCsvHelper::GenerateCurrents({gentle, windy});
    struct Case
    {
        const char* m_Area;
        int m_Month;
        float m_Weakest;
        float m_Strongest;
    };
    // "Nowhere" has no row of its own and must read the first one, Gentle, hence the same range as
    // the Gentle case in month 3.
    for (const Case& c : {Case{"Gentle", 3, 0.2f, 0.8f}, Case{"Gentle", 7, 0.1f, 0.3f},
                          Case{"Windy", 7, 2.0f, 4.0f}, Case{"Nowhere", 3, 0.2f, 0.8f}})
    {
        SetDates("01/" + std::string(c.m_Month < 10 ? "0" : "") + std::to_string(c.m_Month) + "/2024",
                 "01/01/2020");
        float lowest = 100.0f;
        float highest = -100.0f;
        // Starting on the 1st, 25 days end on the 25th, so no draw slips into the next month and
        // its range.
        for (int day = 0; day < 25; ++day)
        {
            const float power = m_Current->PowerIn(day, c.m_Area);
            lowest = std::min(lowest, power);
            highest = std::max(highest, power);
            for (int sub = 0; sub < 4; ++sub)
            {
                const float section = m_Current->SubCurrentIn(day, sub, c.m_Area).m_Power;
                lowest = std::min(lowest, section);
                highest = std::max(highest, section);
                // The small tolerance absorbs float rounding when the offset is added to the day's
                // power.
                EXPECT_LE(std::abs(section - power), m_Library->m_CurrentPowerOffset + 1e-5f);
            }
        }
        EXPECT_GE(lowest, c.m_Weakest) << c.m_Area << " month " << c.m_Month;
        EXPECT_LE(highest, c.m_Strongest) << c.m_Area << " month " << c.m_Month;
        // The spread must exceed a quarter of the range, for example 0.5 for Windy's 2 to 4. A
        // power stuck at one value would pass the two limit checks but fail here.
        EXPECT_GT(highest - lowest, 0.25f * (c.m_Strongest - c.m_Weakest))
            << c.m_Area << ": the range is used";
    }
    SetDates("15/03/2024", "01/01/2020");
    // In March the ranges are 0.2 to 0.8 and 2 to 4. They do not overlap, so these two checks
    // prove that the areas differ on the same date.
    EXPECT_LE(m_Current->PowerIn(0, "Gentle"), 0.8f);
    EXPECT_GE(m_Current->PowerIn(0, "Windy"), 2.0f);
    // Before departure a day reads the departure's area (Country_East, Windy).
    EXPECT_EQ(m_Current->GetCurrentPower(0), m_Current->PowerIn(0, "Windy"));
    EXPECT_EQ(m_Current->GetSubCurrent(0, 2).m_Power, m_Current->SubCurrentIn(0, 2, "Windy").m_Power);
    // A light current shows the weakest band (thresholds 2, 4, 6).
    EXPECT_EQ(m_Current->SubCurrentIn(0, 0, "Gentle").m_Preset->m_Name, "Current0");
}

TEST_F(WindModel, UnknownAreaReadsTheFirstLineOfTheTables)
{
    EXPECT_EQ(Game::NauticalCsvHelper::GetNauticalPowerDataWithLocationMonth("Nowhere", 5),
              std::make_pair(2, 8));
    // Months count from 1, so 12 reads the last cell of the row.
    EXPECT_EQ(Game::NauticalCsvHelper::GetNauticalPowerDataWithLocationMonth("Windy", 12),
              std::make_pair(10, 30));
    // Area names are matched with their case: "windy" finds no row and falls back to Gentle's
    // difficulty 0, while "Windy" gives 2.
    EXPECT_EQ(Game::NauticalCsvHelper::GetNauticalDirectionDifficulty("windy", 1), 0);
    EXPECT_EQ(Game::NauticalCsvHelper::GetNauticalDirectionDifficulty("Windy", 1), 2);
}

} // namespace Brelto::Tidewake::Tests

namespace Brelto::Tidewake::Tests
{

// The wind of a section swings round the day's wind but never below a calm, whether the day comes from the
// weather lists or from a climate (a light month used to give sections of down to -10 kn).
TEST_F(WindModel, SectionWindNeverFallsBelowCalm)
{
    // Day winds this close to 0 would go negative as soon as a section's offset was subtracted
    // without a floor.
    SetTables("0;3", "2");
    const auto lightest = [&]
    {
        // Starts above any wind expected here, so the first section replaces it.
        int lowest = 1000;
        for (int day = 0; day < 400; ++day)
        {
            for (int sub = 0; sub < 4; ++sub)
            {
                lowest = std::min(lowest, m_Nautical->GetSubNautical(day, sub).m_Power);
            }
        }
        return lowest;
    };
    // Equality checks two things at once: no section goes below 0, and some section does reach it.
    EXPECT_EQ(lightest(), 0);

    std::vector<std::string> gentle{"Gentle"}, windy{"Windy"};
    for (int month = 0; month < 12; ++month)
    {
        gentle.push_back("3;2;0;0;0;0;0");
        windy.push_back("2;1.5;0;0;0;0;0");
    }
    // Once a climate is loaded, days come from it and no longer from the weather lists, so the
    // same lambda now tests the other source.
    Game::NauticalCsvHelper::GenerateClimate({gentle, windy});
    EXPECT_EQ(lightest(), 0);
}

// A climate month sets the shares of each weather through the wind and wetness of the day: storm days are
// the windiest and blow a gale, fog never stands a strong wind, and the same date gives the same day.
TEST_F(WindModel, AClimateMonthGivesItsWeatherWithTheWindItCarries)
{
    using Gameplay::SeaClimate;
    const Engine::DateTime first = *Engine::DateTime::FromDate(2024, 1, 1);
    const auto days = [&](const char* cell, int lowest, int highest)
    {
        const auto climate = Game::NauticalCsvHelper::ParseClimateCell(cell);
        EXPECT_TRUE(climate.has_value()) << cell;
        std::vector<SeaClimate::Day> drawn;
        for (int day = 0; day < 2000; ++day)
        {
            // The parsed climate is passed in directly, so all 2000 days use this one cell,
            // whatever month or year they fall in.
            drawn.push_back(SeaClimate::DayOf("Windy", first.AddDays(day), *climate, lowest, highest));
        }
        return drawn;
    };
    for (const auto& day : days("12;2;0;0;0;0;100", 0, 40))
    {
        EXPECT_EQ(day.m_Sky, SeaClimate::Sky::Storm);
        // The seventh number puts the whole share on storms, so each day must be a storm, with at
        // least the storm minimum although the range starts at 0.
        EXPECT_GE(day.m_Power, SeaClimate::STORM_WIND_MIN);
    }
    for (const auto& day : days("30;2;0;100;0;0;0", 0, 60))
    {
        EXPECT_EQ(day.m_Sky, SeaClimate::Sky::Fog);
        // The fourth number does the same for fog. Its wind limit must hold even though the range
        // goes up to 60.
        EXPECT_LE(day.m_Power, SeaClimate::FOG_WIND_MAX);
    }
    std::map<SeaClimate::Sky, int> skies;
    int lowest = 1000;
    int highest = 0;
    for (const auto& day : days("12;2;0;0;0;0;0", 5, 20))
    {
        ++skies[day.m_Sky];
        lowest = std::min(lowest, day.m_Power);
        highest = std::max(highest, day.m_Power);
    }
    // Fair days only, sunny a little more often than with a few clouds, the wind kept in its range.
    EXPECT_EQ(skies.size(), 2u);
    EXPECT_GT(skies[SeaClimate::Sky::Sunny], skies[SeaClimate::Sky::FewClouds]);
    EXPECT_EQ(lowest, 5);
    // Both ends of the range can be drawn here, unlike the power from the weather lists, whose
    // upper end is exclusive.
    EXPECT_EQ(highest, 20);

    // All five shares are above zero, so the repeated call is tested on a day where several skies
    // compete.
    const auto climate = Game::NauticalCsvHelper::ParseClimateCell("12;2;20;5;20;5;5");
    const SeaClimate::Day once = SeaClimate::DayOf("Windy", first, *climate, 0, 40);
    const SeaClimate::Day again = SeaClimate::DayOf("Windy", first, *climate, 0, 40);
    EXPECT_EQ(once.m_Power, again.m_Power);
    EXPECT_EQ(once.m_Sky, again.m_Sky);
}

} // namespace Brelto::Tidewake::Tests
