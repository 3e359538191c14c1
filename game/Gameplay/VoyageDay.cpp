/*
 * Works out which day a voyage is on and which sea area the boat is in. A day is built from the
 * departure date and the count of days added, with a seed taken from the date alone and a tutorial
 * flag from the account's age. The sea area follows from the satellite view's progress along the
 * journey, and falls back to the departure harbour's location when the clock, the view or the
 * journey cannot supply one.
 */
#include "game/Gameplay/VoyageDay.h"

#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDate.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/SateliteController.h"
#include "game/Journeys/JourneyScriptableObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Brelto::Tidewake::Gameplay
{

const Game::LibraryManager& VoyageDay::Library()
{
    // Static, so the returned reference stays valid when there is no manager and the default
    // settings are used.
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
    // With an account made on the 1st and a limit of 2, the 1st and 2nd are tutorial days and the
    // 3rd is not.
    day.m_IsTutorial = day.m_Date.DaysSince(account) < static_cast<double>(weatherDayTutorial);
    return day;
}

std::uint32_t VoyageDay::SeedOf(const Engine::DateTime& date)
{
    // The time of day is dropped first, so any two moments of one date give the same seed; only
    // the low 32 bits of the ticks are kept.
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
    // The ID is used as a row index, which is why it is checked against the table's size above.
    return countries->GetCountryDataByIndex(departure).m_Location;
}

std::string VoyageDay::SeaArea(int dayAddedCount, int subIndex)
{
    LevelTime* clock = LevelTime::Instance();
    const SateliteController* view = SateliteController::Instance();
    if (clock == nullptr || clock->IsLocked() || view == nullptr || view->Journey() == nullptr)
    {
        return DepartureLocation();
    }
    // The area goes in as a function, so the route is walked only if SectionArea calls it. The
    // captures are by reference and are valid only during this call.
    return clock->SectionArea(dayAddedCount, subIndex,
                              [&]
                              {
                                  std::string area = AreaAlongRoute(
                                      *view->Journey(), LevelDestination::DepartureID(), view->Progress());
                                  return area.empty() ? DepartureLocation() : area;
                              });
}

std::string VoyageDay::AreaAlongRoute(const Journeys::JourneyScriptableObject& journey, int departureID,
                                      float progress)
{
    const Game::CsvHelperManager* tables = Game::CsvHelperManager::Instance();
    Game::CountriesCsvHelper* countries = tables != nullptr ? tables->_CountriesCsvHelper() : nullptr;
    if (countries == nullptr)
    {
        return {};
    }
    const auto& rows = countries->GetCountryData();
    struct Point
    {
        glm::vec2 m_Degrees; // latitude, longitude
        const std::string* m_Area = nullptr;
    };
    std::vector<Point> route;
    for (const auto& waypoint : journey.JourneyDataList())
    {
        // A waypoint without a table row is left out together with its bonus points.
        if (waypoint.m_Index < 0 || static_cast<std::size_t>(waypoint.m_Index) >= rows.size())
        {
            continue;
        }
        const auto& row = rows[static_cast<std::size_t>(waypoint.m_Index)];
        route.push_back({{row.m_Latitude, row.m_Longitude}, &row.m_Location});
        for (const glm::vec2& bonus : waypoint.m_BonusPoints)
        {
            // Bonus points have no area: they lengthen and bend the route but can never be the
            // answer.
            route.push_back({bonus, nullptr});
        }
    }
    if (route.empty())
    {
        return {};
    }
    if (journey.FirstIndex() != departureID)
    {
        // The journey may be listed from its other end. Progress counts from the departure, so the
        // points, bonus ones included, are turned round before the distances are added up.
        std::reverse(route.begin(), route.end());
    }
    // Central angles between the points stand for the distances along the route.
    const auto angle = [](glm::vec2 a, glm::vec2 b)
    {
        constexpr double RADIAN = 3.14159265358979323846 / 180.0;
        const double phi1 = a.x * RADIAN;
        const double phi2 = b.x * RADIAN;
        const double dPhi = phi2 - phi1;
        const double dLambda = (b.y - a.y) * RADIAN;
        const double h = std::sin(dPhi / 2) * std::sin(dPhi / 2) +
                         std::cos(phi1) * std::cos(phi2) * std::sin(dLambda / 2) * std::sin(dLambda / 2);
        // The haversine formula; the limit of 1 keeps rounding from giving asin an invalid value.
        // The earth's radius is left out, since the lengths are only compared with each other.
        return 2.0 * std::asin(std::sqrt(std::min(1.0, h)));
    };
    std::vector<double> along(route.size(), 0.0);
    for (std::size_t i = 1; i < route.size(); ++i)
    {
        along[i] = along[i - 1] + angle(route[i - 1].m_Degrees, route[i].m_Degrees);
    }
    // For areas at 0, 10 and 30 along the route, progress 0.6 reaches 18, and the second is
    // nearest, 8 away.
    const double reached = std::clamp(static_cast<double>(progress), 0.0, 1.0) * along.back();
    const std::string* nearest = nullptr;
    double best = 0.0;
    for (std::size_t i = 0; i < route.size(); ++i)
    {
        // The strict comparison keeps the earlier area on a tie.
        if (route[i].m_Area != nullptr && (nearest == nullptr || std::fabs(along[i] - reached) < best))
        {
            nearest = route[i].m_Area;
            best = std::fabs(along[i] - reached);
        }
    }
    return nearest != nullptr ? *nearest : std::string();
}

float VoyageDay::CourseAngle()
{
    try
    {
        // A direction that cannot be looked up counts as 0; other exceptions pass through to the
        // caller.
        return LevelDestination::GetAngleDirection();
    }
    catch (const std::out_of_range&)
    {
        return 0.0f;
    }
}

} // namespace Brelto::Tidewake::Gameplay
