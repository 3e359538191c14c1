#include "game/Gameplay/VoyageDay.h"

#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDate.h"
#include "game/Gameplay/LevelDestination.h"

#include <stdexcept>

namespace Brelto::Tidewake::Gameplay
{

const Game::LibraryManager& VoyageDay::Library()
{
    static const Game::LibraryManager defaults;
    const Game::LibraryManager* library = Game::LibraryManager::Instance();
    return library != nullptr ? *library : defaults;
}

VoyageDay VoyageDay::Of(int dayAddedCount)
{
    // A saved date that does not read counts as today, as the player record itself does when it moves on.
    const Engine::DateTime today = Engine::DateTime::Today();
    return Of(LevelDate::GetDepartureDateTime().value_or(today),
              LevelDate::GetCreateAccountDateTime().value_or(today), dayAddedCount,
              Library().m_WeatherDayTutorial);
}

VoyageDay VoyageDay::Of(const Engine::DateTime& departure, const Engine::DateTime& account, int dayAddedCount,
                        int weatherDayTutorial)
{
    VoyageDay day;
    day.m_Date = departure.DatePart().AddDays(dayAddedCount);
    day.m_DaySeed = SeedOf(day.m_Date);
    day.m_IsTutorial = day.m_Date.DaysSince(account) < static_cast<double>(weatherDayTutorial);
    return day;
}

std::uint32_t VoyageDay::SeedOf(const Engine::DateTime& date)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(date.DatePart().Ticks()) & 0xFFFFFFFFu);
}

std::string VoyageDay::DepartureLocation()
{
    const Game::CsvHelperManager* tables = Game::CsvHelperManager::Instance();
    Game::CountriesCsvHelper* countries = tables != nullptr ? tables->_CountriesCsvHelper() : nullptr;
    const int departure = LevelDestination::DepartureID();
    if (countries == nullptr || departure < 0 ||
        static_cast<std::size_t>(departure) >= countries->GetCountryData().size())
    {
        return {};
    }
    return countries->GetCountryDataByIndex(departure).m_Location;
}

std::string VoyageDay::SeaArea()
{
    return DepartureLocation();
}

float VoyageDay::CourseAngle()
{
    try
    {
        return LevelDestination::GetAngleDirection();
    }
    catch (const std::out_of_range&)
    {
        return 0.0f;
    }
}

} // namespace Brelto::Tidewake::Gameplay
