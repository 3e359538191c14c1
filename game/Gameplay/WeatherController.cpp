/*
 * Picks the weather preset for a voyage day and for each of its sub-periods. The sea area's
 * climate is asked first; when it yields no preset, a seeded draw from the list for the day's
 * difficulty decides. A sub-period starts from the day's preset and draws again among the indices
 * that preset carries. Nothing is stored between calls, and a null result means no weather was
 * found.
 */
#include "game/Gameplay/WeatherController.h"

#include "game/Game/LibraryManager.h"
#include "game/Game/NauticalCsvHelper.h"
#include "game/Gameplay/SeaClimate.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Tools/Random.h"

namespace Brelto::Tidewake::Gameplay
{

WeatherController::Weather WeatherController::GetRandomWeather(int dayAddedCount) const
{
    return WeatherIn(dayAddedCount, VoyageDay::SeaArea(dayAddedCount));
}

WeatherController::Weather WeatherController::GetSubWeather(int dayAddedCount, int subIndex) const
{
    // The area is looked up per sub-period, so the base weather behind it can differ from what
    // GetRandomWeather gives for the same day.
    return SubWeatherIn(dayAddedCount, subIndex, VoyageDay::SeaArea(dayAddedCount, subIndex));
}

WeatherController::Weather WeatherController::WeatherIn(int dayAddedCount, const std::string& area) const
{
    const VoyageDay day = VoyageDay::Of(dayAddedCount);
    // No climate, no library or no preset of that name all fall through to the draw by difficulty.
    if (const auto climate = SeaClimate::Of(day, area))
    {
        if (const Game::LibraryManager* library = Game::LibraryManager::Instance())
        {
            const std::string name = SeaClimate::PresetName(climate->m_Sky);
            for (const auto& preset : library->m_WeatherScriptableObjects)
            {
                if (preset != nullptr && preset->m_Name == name)
                {
                    return preset;
                }
            }
        }
    }
    const int difficulty = Game::NauticalCsvHelper::GetNauticalDirectionDifficulty(area, day.Month());
    return GetWeatherDay(day.m_IsTutorial ? -1 : difficulty, day.m_DaySeed);
}

WeatherController::Weather WeatherController::GetWeatherDay(int difficulty, std::uint32_t seed) const
{
    const Game::LibraryManager* library = Game::LibraryManager::Instance();
    if (library == nullptr)
    {
        return nullptr;
    }
    const Game::LibraryManager::WeatherToMoveForward* entry = nullptr;
    // Tested before the cast below: -1 as a size_t would be huge, fail the bounds check and leave
    // a tutorial day without weather.
    if (difficulty < 0)
    {
        entry = &library->m_WeatherToMoveForwardTutorial;
    }
    else if (static_cast<std::size_t>(difficulty) < library->m_WeathersToMoveForward.size())
    {
        entry = &library->m_WeathersToMoveForward[static_cast<std::size_t>(difficulty)];
    }
    if (entry == nullptr || entry->m_RandomWeathers.empty())
    {
        return nullptr;
    }
    const int count = static_cast<int>(entry->m_RandomWeathers.size());
    return entry->m_RandomWeathers[static_cast<std::size_t>(Tools::Random::Range(0, count, seed))];
}

WeatherController::Weather WeatherController::SubWeatherIn(int dayAddedCount, int subIndex,
                                                           const std::string& area) const
{
    const Weather dayWeather = WeatherIn(dayAddedCount, area);
    const Game::LibraryManager* library = Game::LibraryManager::Instance();
    if (dayWeather == nullptr || library == nullptr || dayWeather->m_Probabilities.empty())
    {
        return dayWeather;
    }
    const VoyageDay day = VoyageDay::Of(dayAddedCount);
    const auto& presets =
        day.m_IsTutorial ? library->m_WeatherScriptableObjectsTutorial : library->m_WeatherScriptableObjects;
    // These are indices into `presets`, not weights, and a repeated index gets more chances: with
    // {2, 2, 5}, two of the three positions lead to preset 2.
    const auto& probabilities = dayWeather->m_Probabilities;
    const int drawn = Tools::Random::Range(0, static_cast<int>(probabilities.size()), day.SubSeed(subIndex));
    const int index = probabilities[static_cast<std::size_t>(drawn)];
    // An index outside the chosen list keeps the day's weather.
    if (index < 0 || static_cast<std::size_t>(index) >= presets.size())
    {
        return dayWeather;
    }
    return presets[static_cast<std::size_t>(index)];
}

} // namespace Brelto::Tidewake::Gameplay
