#pragma once

#include "game/Gameplay/VoyageDayListener.h"
#include "game/Gameplay/WeatherScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

#include <array>
#include <memory>
#include <string>

namespace Brelto::Tidewake::Gameplay
{

// The weather of the four sub-periods of the current voyage day, refreshed when a day ends. The morning and
// the afternoon (VoyageDaySection) are daytime, the evening and the night night-time, which picks the icons.
class WeatherManager : public Patterns::SingletonComponent<WeatherManager>
{
public:
    static constexpr int ARRAY_COUNT = 4;

    template <typename T> using SubPeriods = std::array<T, ARRAY_COUNT>;

    void Initialization();
    void Stop();

    const SubPeriods<std::shared_ptr<const WeatherScriptableObject>>& CurrentWeatherScriptableObjects() const
    {
        return m_CurrentWeatherScriptableObjects;
    }
    const SubPeriods<std::string>& CurrentWeatherSprites() const { return m_CurrentWeatherSprites; }
    const SubPeriods<std::string>& CurrentWeatherBWSprites() const { return m_CurrentWeatherBWSprites; }

    void LevelTime_OnTimeFinished();
    void LevelGameplayData_OnFinished(bool win);

private:
    SubPeriods<std::shared_ptr<const WeatherScriptableObject>> m_CurrentWeatherScriptableObjects{};
    SubPeriods<std::string> m_CurrentWeatherSprites{};
    SubPeriods<std::string> m_CurrentWeatherBWSprites{};
    VoyageDayListener m_VoyageDay;
};

} // namespace Brelto::Tidewake::Gameplay
