#pragma once

#include "game/Gameplay/WeatherScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Brelto::Tidewake::Gameplay
{

// The weather of each voyage day and of its four sub-periods, drawn from the date so that the forecast and
// the voyage agree. Every draw is a pure function of the saved dates, the voyage and the tuning data.
class WeatherController : public Patterns::SingletonComponent<WeatherController>
{
public:
    using Weather = std::shared_ptr<const WeatherScriptableObject>;

    // Base weather of day n; none when the library has no weather for the day's difficulty.
    Weather GetRandomWeather(int dayAddedCount) const;
    // A weather of the difficulty's list (the tutorial list for a negative difficulty).
    Weather GetWeatherDay(int difficulty, std::uint32_t seed) const;
    // Weather of sub-period `subIndex` (0 to 3) of day n.
    Weather GetSubWeather(int dayAddedCount, int subIndex) const;
    // The same in a given sea area (the ones above take the area the voyage sails in, VoyageDay::SeaArea).
    Weather WeatherIn(int dayAddedCount, const std::string& area) const;
    Weather SubWeatherIn(int dayAddedCount, int subIndex, const std::string& area) const;
};

} // namespace Brelto::Tidewake::Gameplay
