/*
 * Works out the sky and the wind power of a sea area on a date, with nothing stored: the same
 * area, date and climate figures give the same day. The area's name and the date seed hashed
 * normal draws, which Spell blends over the preceding days so that weather lingers. DayOf turns
 * two such series into ranks between 0 and 1, one for wind and one for wetness, and reads them
 * against the month's climate. Of fetches that climate and gives no day for a tutorial or where
 * the area has none for the month.
 */
#include "game/Gameplay/SeaClimate.h"

#include "engine/Math/Mathf.h"
#include "game/Gameplay/VoyageDay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
// Each step can be undone, so different inputs never give the same result.
std::uint64_t Mix(std::uint64_t value)
{
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// FNV-1a of the area's key: every area has its own days.
std::uint64_t AreaKey(const std::string& location)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : location)
    {
        // Without the unsigned cast, a byte above 127 would be sign-extended where char is signed,
        // and the key would depend on the platform.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    return hash;
}

// A uniform value in (0, 1).
double Unit(std::uint64_t bits)
{
    // The added half keeps the result above 0, so that the logarithm in Normal stays finite.
    return (static_cast<double>(bits >> 11) + 0.5) / 9007199254740992.0;
}

// A standard normal value drawn for one date of one area's series (Box-Muller).
double Normal(std::uint64_t area, std::uint32_t daySeed, int series)
{
    // The shift leaves the low eight bits to the series number, so series 0 to 255 of one date
    // never share a seed.
    const std::uint64_t first =
        Mix(area ^ Mix((static_cast<std::uint64_t>(daySeed) << 8) ^ static_cast<std::uint64_t>(series)));
    const std::uint64_t second = Mix(first);
    return std::sqrt(-2.0 * std::log(Unit(first))) * std::cos(2.0 * std::numbers::pi * Unit(second));
}

double Cumulative(double z)
{
    // Kept off 1 because DayOf takes the logarithm of one minus this.
    return std::clamp(0.5 * std::erfc(-z / std::numbers::sqrt2), 1e-9, 1.0 - 1e-9);
}
} // namespace

const char* SeaClimate::PresetName(Sky sky)
{
    switch (sky)
    {
    case Sky::Sunny:
        return "Weather_Sunny";
    case Sky::FewClouds:
        return "Weather_FewClouds";
    case Sky::Cloudy:
        return "Weather_Cloudy";
    case Sky::Fog:
        return "Weather_Fog";
    case Sky::Rain:
        return "Weather_Rain";
    case Sky::Thunderstorm:
        return "Weather_Thunderstorm";
    case Sky::Storm:
        return "Weather_Storm";
    }
    return "Weather_Sunny";
}

double SeaClimate::Spell(const std::string& location, const Engine::DateTime& date, int series,
                         double persistence)
{
    // Started SPELL_DAYS back from an independent value, the series is exactly standard normal on every day
    // and leans on the days before by `persistence` per day.
    const std::uint64_t area = AreaKey(location);
    // Keeps the variance at 1: with a persistence of 0.6 the fresh share is 0.8, and 0.36 + 0.64 =
    // 1.
    const double fresh = std::sqrt(1.0 - persistence * persistence);
    const Engine::DateTime day = date.DatePart();
    double value = Normal(area, VoyageDay::SeedOf(day.AddDays(-SPELL_DAYS)), series);
    for (int back = SPELL_DAYS - 1; back >= 0; --back)
    {
        value = persistence * value + fresh * Normal(area, VoyageDay::SeedOf(day.AddDays(-back)), series);
    }
    return value;
}

std::optional<SeaClimate::Day> SeaClimate::Of(const VoyageDay& day, const std::string& location)
{
    if (day.m_IsTutorial)
    {
        return std::nullopt;
    }
    const auto* climate = Game::NauticalCsvHelper::GetMonthClimate(location, day.Month());
    if (climate == nullptr)
    {
        return std::nullopt;
    }
    const auto [lowest, highest] =
        Game::NauticalCsvHelper::GetNauticalPowerDataWithLocationMonth(location, day.Month());
    return DayOf(location, day.m_Date, *climate, lowest, highest);
}

SeaClimate::Day SeaClimate::DayOf(const std::string& location, const Engine::DateTime& date,
                                  const Game::NauticalCsvHelper::MonthClimate& climate, int lowest,
                                  int highest)
{
    const double windy = Cumulative(Spell(location, date, 1, WIND_PERSISTENCE));
    const double wet = Cumulative(Spell(location, date, 2, WEATHER_PERSISTENCE));

    // The inverse of the Weibull distribution: a rank of about 0.632 gives the scale itself,
    // whatever the shape.
    double wind = climate.m_Scale * std::pow(-std::log(1.0 - windy), 1.0 / climate.m_Shape);
    // The inner max keeps the bounds in order, which std::clamp requires.
    wind = std::clamp(wind, static_cast<double>(lowest), static_cast<double>(std::max(lowest, highest)));

    Day day;
    const double storm = climate.m_Storm / 100.0;
    const double rest = 1.0 - storm;
    // Storms take the windiest ranks: at 5 percent, those from 0.95 up. Testing for a storm share
    // above 0 also guards the division below.
    if (storm > 0.0 && windy >= rest)
    {
        day.m_Sky = Sky::Storm;
        // May exceed the month's highest power, being applied after the clamp.
        wind = std::max(wind, STORM_WIND_MIN + (STORM_WIND_MAX - STORM_WIND_MIN) * (windy - rest) / storm);
    }
    else
    {
        // From the driest days to the wettest: fair, cloudy, fog, rain, thunder.
        const double share = wet * rest;
        const double thunder = climate.m_Thunder / 100.0;
        const double rain = climate.m_Rain / 100.0;
        const double fog = climate.m_Fog / 100.0;
        const double cloudy = climate.m_Cloudy / 100.0;
        // Where the percentages add up to more than 100, fair weather vanishes and the last bands
        // are cut short.
        const double fair = std::max(0.0, rest - thunder - rain - fog - cloudy);
        if (share < fair * FAIR_SUNNY)
        {
            day.m_Sky = Sky::Sunny;
        }
        else if (share < fair)
        {
            day.m_Sky = Sky::FewClouds;
        }
        else if (share < fair + cloudy)
        {
            day.m_Sky = Sky::Cloudy;
        }
        else if (share < fair + cloudy + fog)
        {
            day.m_Sky = Sky::Fog;
            wind = std::min(wind, static_cast<double>(FOG_WIND_MAX));
        }
        else if (share < fair + cloudy + fog + rain)
        {
            day.m_Sky = Sky::Rain;
        }
        else
        {
            day.m_Sky = Sky::Thunderstorm;
        }
    }
    day.m_Power = Engine::Mathf::RoundToIntHalfEven(static_cast<float>(wind));
    return day;
}

} // namespace Brelto::Tidewake::Gameplay
