/*
 * Turns latitude and longitude in degrees into a point of length 1: latitude 30, longitude 90
 * gives about (0.87, 0.5, 0), since cos 30 scales the horizontal part.
 */
#include "game/Earth/GeographicCoordinates.h"

#include <cmath>

namespace Brelto::Tidewake::Earth
{

glm::vec3 GeographicCoordinates::FromCoordinatesToPoint(const Coordinate& coordinate)
{
    constexpr float DEGREES_TO_RADIANS = PI / 180.0f;
    const float latitude = coordinate.Latitude * DEGREES_TO_RADIANS;
    const float longitude = coordinate.Longitude * DEGREES_TO_RADIANS;
    return glm::vec3(std::sin(longitude) * std::cos(latitude), std::sin(latitude),
                     -std::cos(longitude) * std::cos(latitude));
}

} // namespace Brelto::Tidewake::Earth
