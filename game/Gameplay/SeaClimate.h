#pragma once

#include "engine/Calendar/DateTime.h"
#include "game/Game/NauticalCsvHelper.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Brelto::Tidewake::Gameplay
{

// The day wind and the day weather of a sea area drawn from its monthly climate (assets/tables/climate.csv).
//
// Two slow random series run through the days of every area, each a day's value leaning on the day
// before's (a first-order autoregression of the last SPELL_DAYS days): one sets how windy the day is
// within the month's Weibull distribution, the other how wet it is. Windy and calm spells, and wet and dry
// ones, so last several days. Both are a pure function of the date and the area, so the forecast and the
// voyage agree and two areas have their own weather on the same date. The windiest days of a month, as
// many as its storm share, are the storms and blow at least a gale; fog does not stand a strong wind.
class SeaClimate
{
public:
    enum class Sky
    {
        Sunny,
        FewClouds,
        Cloudy,
        Fog,
        Rain,
        Thunderstorm,
        Storm,
    };
    static constexpr int SKY_COUNT = 7;

    // The name of the weather preset (assets/data/weathers) each sky is shown with.
    static const char* PresetName(Sky sky);

    struct Day
    {
        int m_Power = 0;
        Sky m_Sky = Sky::Sunny;
    };

    static constexpr int SPELL_DAYS = 12;
    static constexpr double WIND_PERSISTENCE = 0.7;
    static constexpr double WEATHER_PERSISTENCE = 0.6;
    static constexpr float STORM_WIND_MIN = 21.0f;
    static constexpr float STORM_WIND_MAX = 35.0f;
    static constexpr float FOG_WIND_MAX = 16.0f;
    static constexpr double FAIR_SUNNY = 0.55;

    // The day of `date` in `location` for that month's climate, the wind kept within (lowest, highest).
    static Day DayOf(const std::string& location, const Engine::DateTime& date,
                     const Game::NauticalCsvHelper::MonthClimate& climate, int lowest, int highest);

    // The climate's day for a voyage day in `location`; none on a tutorial day or without a climate table.
    static std::optional<Day> Of(const class VoyageDay& day, const std::string& location);

    // The two series of a day: a standard normal value, the same for the same date, area and series.
    static double Spell(const std::string& location, const Engine::DateTime& date, int series,
                        double persistence);
};

} // namespace Brelto::Tidewake::Gameplay
