/*
 * Holds the weather and the icon names of the current day's sub-periods in parallel arrays that
 * share one index. Initialization empties them, fills them once and then starts listening, so that
 * each later day end refills them through the same method. The finish of the level ends the
 * listening but leaves the last values readable.
 */
#include "game/Gameplay/WeatherManager.h"

#include "game/Gameplay/VoyageDaySection.h"
#include "game/Gameplay/WeatherController.h"

namespace Brelto::Tidewake::Gameplay
{

void WeatherManager::Initialization()
{
    m_CurrentWeatherScriptableObjects = {};
    m_CurrentWeatherSprites = {};
    m_CurrentWeatherBWSprites = {};
    // Called directly because the listener reports only later day ends; without this the arrays
    // would stay empty throughout the first day.
    LevelTime_OnTimeFinished();
    m_VoyageDay.Listen([this] { LevelTime_OnTimeFinished(); },
                       [this](bool win) { LevelGameplayData_OnFinished(win); }, this);
}

void WeatherManager::Stop()
{
    m_VoyageDay.Stop();
}

void WeatherManager::LevelTime_OnTimeFinished()
{
    const WeatherController* controller = WeatherController::Instance();
    // Without a controller the arrays keep what they held before.
    if (controller == nullptr)
    {
        return;
    }
    const int day = VoyageDayListener::FinishedDayCount();
    for (int sub = 0; sub < ARRAY_COUNT; ++sub)
    {
        const auto index = static_cast<std::size_t>(sub);
        const auto weather = controller->GetSubWeather(day, sub);
        // The morning and the afternoon show the day's pictures, the evening and the night the night's.
        const bool isDay = VoyageDaySection::IsDaytime(sub);
        // A missing weather is stored as null with empty icon names, so no entry of the previous
        // day survives beside it.
        m_CurrentWeatherScriptableObjects[index] = weather;
        m_CurrentWeatherSprites[index] =
            weather == nullptr ? "" : (isDay ? weather->WeatherSprite() : weather->WeatherNightSprite());
        m_CurrentWeatherBWSprites[index] =
            weather == nullptr ? "" : (isDay ? weather->WeatherBWSprite() : weather->WeatherNightBWSprite());
    }
}

void WeatherManager::LevelGameplayData_OnFinished(bool /*win*/)
{
    Stop();
}

} // namespace Brelto::Tidewake::Gameplay
