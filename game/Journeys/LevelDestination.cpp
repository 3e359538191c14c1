/*
 * Turns the stored departure and destination rows into names and a bearing. Both methods look
 * their rows up afresh through one bounds-checked helper, so the initial ID of -1 or a missing
 * table ends in the fallback result.
 */
#include "game/Journeys/LevelDestination.h"

#include "game/Earth/GeographicCoordinates.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"

#include <cmath>
#include <glm/glm.hpp>

namespace Brelto::Tidewake::Journeys
{

namespace
{
const Game::CountriesCsvHelper::CountryData* Country(int index)
{
    const Game::CsvHelperManager* tables = Game::CsvHelperManager::Instance();
    Game::CountriesCsvHelper* countries = tables != nullptr ? tables->_CountriesCsvHelper() : nullptr;
    // Valid rows run from 0 to size - 1: with 200 rows, 199 passes and 200 gives null.
    if (countries == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= countries->GetCountryData().size())
    {
        return nullptr;
    }
    return &countries->GetCountryDataByIndex(index);
}
} // namespace

std::pair<std::string, std::string> LevelDestination::GetDepartureDestinationNames()
{
    const auto* departure = Country(m_DepartureID);
    const auto* destination = Country(m_DestinationID);
    return {departure != nullptr ? departure->m_Name : std::string(),
            destination != nullptr ? destination->m_Name : std::string()};
}

float LevelDestination::GetAngleDirection()
{
    const auto* departure = Country(m_DepartureID);
    const auto* destination = Country(m_DestinationID);
    if (departure == nullptr || destination == nullptr)
    {
        return 0.0f;
    }
    using Earth::GeographicCoordinates;
    const glm::vec3 from =
        GeographicCoordinates::FromCoordinatesToPoint({departure->m_Latitude, departure->m_Longitude});
    const glm::vec3 to =
        GeographicCoordinates::FromCoordinatesToPoint({destination->m_Latitude, destination->m_Longitude});
    // The z difference is dropped, so the angle is measured in the xy plane.
    glm::vec2 difference(to.x - from.x, to.y - from.y);
    // Normalizing a vector of zero length would divide by zero.
    if (glm::length(difference) < 0.00001f)
    {
        return 0.0f;
    }
    difference = glm::normalize(difference);
    // atan2 keeps the quadrant and the factor turns radians into degrees: (1, 0) gives 0, (0, 1)
    // gives 90.
    return std::atan2(difference.y, difference.x) * 57.29578f;
}

} // namespace Brelto::Tidewake::Journeys
