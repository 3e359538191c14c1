/*
 * Answers questions about the voyage held in the class's static IDs: which journey joins the two
 * ends, what they are called, which course leads from one to the other and how long the trip is in
 * miles. Names and coordinates come from the countries table through Countries, which throws when
 * the table is absent, while GetJourney returns null when there is no library.
 */
#include "game/Gameplay/LevelDestination.h"

#include "engine/Math/Mathf.h"
#include "game/Earth/GeographicCoordinates.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Tools/Distance.h"

#include <cmath>
#include <stdexcept>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
Game::CountriesCsvHelper& Countries()
{
    auto* tables = Game::CsvHelperManager::Instance();
    auto* countries = tables ? tables->_CountriesCsvHelper() : nullptr;
    if (countries == nullptr)
    {
        throw std::out_of_range("the countries table is not loaded");
    }
    return *countries;
}
} // namespace

const Journeys::JourneyScriptableObject* LevelDestination::GetJourney()
{
    auto* library = Game::LibraryManager::Instance();
    return library ? FindJourney(library->m_JourneyScriptableObjects, m_DepartureID, m_DestinationID)
                   : nullptr;
}

// Searches in list order and returns the first match, so the order decides between duplicates. The
// entries must not be null. The pointer is borrowed from the list's shared_ptr and is valid only
// as long as the journey is kept alive there.
const Journeys::JourneyScriptableObject* LevelDestination::FindJourney(
    const std::vector<std::shared_ptr<const Journeys::JourneyScriptableObject>>& journeys, int departureID,
    int destinationID)
{
    for (const auto& journey : journeys)
    {
        if (journey->Joins(departureID, destinationID))
        {
            return journey.get();
        }
    }
    return nullptr;
}

std::pair<std::string, std::string> LevelDestination::GetDepartureDestinationNames()
{
    auto& countries = Countries();
    return {countries.GetCountryDataByIndex(m_DepartureID).m_Name,
            countries.GetCountryDataByIndex(m_DestinationID).m_Name};
}

float LevelDestination::GetAngleDirection()
{
    auto& countries = Countries();
    const auto& departure = countries.GetCountryDataByIndex(m_DepartureID);
    const auto& destination = countries.GetCountryDataByIndex(m_DestinationID);
    return ComputeAngleDirection(departure.m_Latitude, departure.m_Longitude, destination.m_Latitude,
                                 destination.m_Longitude);
}

float LevelDestination::ComputeAngleDirection(float departureLatitude, float departureLongitude,
                                              float destinationLatitude, float destinationLongitude)
{
    using Earth::GeographicCoordinates;
    const glm::vec3 from =
        GeographicCoordinates::FromCoordinatesToPoint({departureLatitude, departureLongitude});
    const glm::vec3 to =
        GeographicCoordinates::FromCoordinatesToPoint({destinationLatitude, destinationLongitude});
    // Only x and y count, z is dropped: two points that differ in z alone give course 0. A
    // difference of (0.3, 0.3) becomes about (0.707, 0.707) and gives 45 degrees; results run from
    // -180 to 180.
    glm::vec2 difference(to.x - from.x, to.y - from.y);
    const float length = glm::length(difference);
    // Below this length the direction is noise: the course is 0, as atan2(0, 0).
    difference = length < 0.00001f ? glm::vec2(0.0f) : difference / length;
    return std::atan2(difference.y, difference.x) * 57.29578f;
}

int LevelDestination::ToRealDistance(float kilometres)
{
    return Tools::Distance::WholeMiles(kilometres);
}

} // namespace Brelto::Tidewake::Gameplay
