#include "game/Gameplay/VoyageDay.h"

#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Journeys/LevelDate.h"
#include "game/Journeys/LevelDestination.h"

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
    return Of(Journeys::LevelDate::GetDepartureDateTime(), Journeys::LevelDate::GetCreateAccountDateTime(),
              dayAddedCount, Library().m_WeatherDayTutorial);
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
    const int departure = Journeys::LevelDestination::DepartureID();
    if (countries == nullptr || departure < 0 ||
        static_cast<std::size_t>(departure) >= countries->GetCountryData().size())
    {
        return {};
    }
    return countries->GetCountryDataByIndex(departure).m_Location;
}

float VoyageDay::CourseAngle()
{
    return Journeys::LevelDestination::GetAngleDirection();
}

} // namespace Brelto::Tidewake::Gameplay
